// Converts a fuzz corpus between the folder of files libFuzzer works on and the hex file kept in
// the repository (one input a line):  fuzz_hex unpack FILE.hex DIR  |  fuzz_hex pack DIR FILE.hex
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char **argv) {
  if (argc != 4) {
    std::cerr << "usage: fuzz_hex unpack FILE.hex DIR | pack DIR FILE.hex\n";
    return 2;
  }
  const std::string mode = argv[1];
  static const char digits[] = "0123456789abcdef";
  if (mode == "unpack") {
    std::ifstream in(argv[2]);
    fs::create_directories(argv[3]);
    int n = 0;
    for (std::string line; std::getline(in, line); n++) {
      std::ofstream out(fs::path(argv[3]) / ("corpus-" + std::to_string(n)), std::ios::binary);
      for (size_t i = 0; i + 1 < line.size(); i += 2) out.put(static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16)));
    }
    return 0;
  }
  if (mode == "pack") {
    std::vector<std::string> lines;
    for (const auto &e : fs::directory_iterator(argv[2])) {
      std::ifstream in(e.path(), std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::string hex;
      for (unsigned char c : bytes) hex += {digits[c >> 4], digits[c & 15]};
      lines.push_back(hex);
    }
    std::sort(lines.begin(), lines.end());  // the same corpus, the same file
    std::ofstream out(argv[3]);
    for (const std::string &l : lines) out << l << '\n';
    return 0;
  }
  std::cerr << "unknown mode " << mode << "\n";
  return 2;
}
