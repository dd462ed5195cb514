// Replays a fuzz target's corpus (one input a line, in hex) through the target, for the normal
// test builds: every input the fuzzer kept must still run clean.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " CORPUS.hex\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "can't read " << argv[1] << "\n";
    return 2;
  }
  int inputs = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.size() % 2) {
      std::cerr << "line " << inputs + 1 << ": odd number of hex digits\n";
      return 2;
    }
    std::vector<uint8_t> bytes(line.size() / 2);
    for (size_t i = 0; i < bytes.size(); i++) bytes[i] = static_cast<uint8_t>(std::stoi(line.substr(2 * i, 2), nullptr, 16));
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    inputs++;
  }
  std::cerr << inputs << " inputs replayed\n";
  return inputs > 0 ? 0 : 1;
}
