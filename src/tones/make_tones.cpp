// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the clock's two tones as WAV files (16-bit PCM, mono) into the folder given:
//   knappe_zeit.wav  two short high beeps (1320 Hz): the low-time mark is reached
//   zeitablauf.wav   one long low tone (440 Hz): the time is used up
// Run at build time; the files go into the module's resources.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {
constexpr int kRate = 22050;
constexpr double kLevel = 0.45;  // of full scale
constexpr double kFade = 0.010;  // seconds of fade at each end: no click

struct Beep {
  double start;  // seconds
  double length;
  double hertz;
};

std::vector<std::int16_t> render(const std::vector<Beep>& beeps, double total) {
  std::vector<std::int16_t> samples(std::size_t(total * kRate), 0);
  for (const Beep& b : beeps) {
    const auto first = std::size_t(b.start * kRate);
    const auto count = std::size_t(b.length * kRate);
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
      const double t = double(i) / kRate;
      const double edge = std::min({1.0, t / kFade, (b.length - t) / kFade});
      const double v = kLevel * edge * std::sin(2 * std::numbers::pi * b.hertz * t);
      samples[first + i] = std::int16_t(std::lround(v * 32767));
    }
  }
  return samples;
}

void put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out.put(char((v >> (8 * i)) & 0xff));
}
void put16(std::ofstream& out, std::uint16_t v) {
  out.put(char(v & 0xff));
  out.put(char(v >> 8));
}

bool write(const std::string& path, const std::vector<std::int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  const auto bytes = std::uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);  // size of the format chunk
  put16(out, 1);   // PCM
  put16(out, 1);   // mono
  put32(out, kRate);
  put32(out, kRate * 2);  // bytes per second
  put16(out, 2);          // bytes per frame
  put16(out, 16);         // bits per sample
  out.write("data", 4);
  put32(out, bytes);
  for (std::int16_t s : samples)
    put16(out, std::uint16_t(s));
  return bool(out);
}
}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const bool ok =
      write(dir + "/knappe_zeit.wav", render({{0.0, 0.15, 1320}, {0.25, 0.15, 1320}}, 0.45)) &&
      write(dir + "/zeitablauf.wav", render({{0.0, 0.7, 440}}, 0.75));
  if (!ok) std::fprintf(stderr, "make_tones: cannot write into %s\n", dir.c_str());
  return ok ? 0 : 1;
}
