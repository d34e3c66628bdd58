// Runs a linked program in simavr with analog inputs, until it sleeps with interrupts
// off, and reads a 16-bit variable it left behind.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace megainit::test {

struct AnalogBench {
  std::uint32_t avccMv = 5000;
  std::uint32_t arefMv = 5000;
  std::array<std::uint32_t, 8> inputsMv{};  // ADC0-ADC7
};

// Whether the tests were built with simavr (scripts/test installs it).
bool SimulatorAvailable();

// device: "M8", "M16" or "M32". Nothing when the program does not come to rest within a
// few million cycles or has no such variable; error says why.
std::optional<std::uint16_t> RunAndRead(const std::filesystem::path& elf, const std::string& device,
                                        const AnalogBench& bench, const std::string& variable,
                                        std::string& error);

}  // namespace megainit::test
