/*
 * Checks Sha256 over byte vectors, shown as text by HexOf, against fixed hex digests for inputs of
 * 0, 3, 56 and 1000 bytes; the 1000-byte input spans many 64-byte blocks.
 */
#include "fileio/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zs {
namespace {

TEST(Sha256, KnownDigests) {
    struct Case {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",  // 56 bytes: the length needs a second block
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const Case& c : cases) {
        // Sha256 takes bytes, so each test string is copied into a uint8_t vector first.
        const std::vector<std::uint8_t> bytes(c.text.begin(), c.text.end());
        // The size streamed on failure tells which case broke.
        EXPECT_EQ(HexOf(Sha256(bytes)), c.digest) << c.text.size() << " bytes";
    }
}

}  // namespace
}  // namespace zs
