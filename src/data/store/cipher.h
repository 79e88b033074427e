// The byte-level steps of the encrypted store: MD5, two-key TripleDES (EDE, ECB, PKCS#7
// padding) and standard Base64 (RFC 4648 alphabet, with padding, no line breaks).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace cipher {

using Digest = std::array<uint8_t, 16>;
using Key = std::array<uint8_t, 16>;

Digest md5(std::string_view bytes);

// Encrypts with K1 = key[0..7], K2 = key[8..15], K3 = K1; always adds 1 to 8 pad bytes.
std::string encrypt_3des(const Key& key, std::string_view plain);
// The same into `out` (its capacity is reused, so repeated saves allocate nothing).
void encrypt_3des_into(const Key& key, std::string_view plain, std::string& out);

enum class DecryptError { None, BadLength, BadPadding, Failed };
// The plain bytes, or an error: a length that is not a positive multiple of 8, or padding
// that is not 1 to 8 bytes each holding the pad length.
DecryptError decrypt_3des(const Key& key, std::string_view cipher_bytes, std::string& plain);

std::string base64_encode(std::string_view bytes);
void base64_encode_into(std::string_view bytes, std::string& out);
// False for a character outside the alphabet, a length that is not a multiple of 4 (ASCII
// white space is skipped, as line-broken text is still Base64) or misplaced padding.
bool base64_decode(std::string_view text, std::string& bytes);

}  // namespace cipher
