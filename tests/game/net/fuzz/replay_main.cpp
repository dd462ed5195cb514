// Replays corpus files through a fuzz target without libFuzzer: each line of a file is one
// input in hexadecimal; '#' starts a comment line. Used by the test suite.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv) {
  int inputs = 0;
  for (int f = 1; f < argc; f++) {
    std::ifstream in(argv[f]);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", argv[f]);
      return 1;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); number++) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<uint8_t> bytes;
      for (std::size_t i = 0; i + 1 < line.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
      if (line.size() % 2 != 0) {
        std::fprintf(stderr, "%s:%d: odd number of digits\n", argv[f], number);
        return 1;
      }
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      inputs++;
    }
  }
  std::printf("%d inputs replayed\n", inputs);
  return inputs > 0 ? 0 : 1;
}
