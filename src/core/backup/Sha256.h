#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrava {

// SHA-256 (FIPS 180-4), fed in pieces; the manifest of a backup proves each
// file with it.
class Sha256
{
public:
    Sha256();
    void update(std::string_view bytes);
    // The digest as 64 lower-case hexadecimal digits; the object is spent after.
    std::string finishHex();

private:
    void block(const unsigned char* data);

    std::array<std::uint32_t, 8> m_state;
    std::array<unsigned char, 64> m_buffer{};
    std::size_t m_buffered = 0;
    std::uint64_t m_length = 0;
};

std::string sha256Hex(std::string_view bytes);

} // namespace kestrava
