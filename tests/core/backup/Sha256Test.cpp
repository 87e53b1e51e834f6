/*
 * Checks the SHA-256 digest of known message and digest pairs two ways: in one call through
 * sha256Hex, and through a Sha256 object fed by repeated update calls and read with finishHex.
 */
#include "core/backup/Sha256.h"

#include <gtest/gtest.h>

using namespace kestrava;

namespace {

struct Vector
{
    std::string message;
    const char* digest;
};

class Sha256Vectors : public ::testing::TestWithParam<Vector>
{
};

// The published FIPS 180-4 examples; each is also fed in uneven pieces so
// the carry between blocks is exercised.
TEST_P(Sha256Vectors, DigestWholeAndInPieces)
{
    const Vector& v = GetParam();
    EXPECT_EQ(sha256Hex(v.message), v.digest);
    // Piece sizes sit around the 64-byte block. 63 leaves one byte over, 64 fits it exactly, and
    // 65 carries one byte into the next block.
    for (const std::size_t piece : {1u, 7u, 63u, 64u, 65u}) {
        Sha256 sum;
        // For the empty message this loop never runs, so finishHex must give the empty-input
        // digest with no update at all.
        for (std::size_t at = 0; at < v.message.size(); at += piece)
            sum.update(std::string_view(v.message).substr(at, piece));
        EXPECT_EQ(sum.finishHex(), v.digest) << "pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fips, Sha256Vectors,
    ::testing::Values(
        Vector{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        Vector{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        Vector{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
               "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        Vector{std::string(1000000, 'a'),
               "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}));

} // namespace
