// Digests and ciphers of the outside crypto library: the MD5 digest and TripleDES (EDE) in
// ECB mode with PKCS#7 padding. Bytes in, bytes out; what the bytes mean is the caller's.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace eh::crypto {

using Md5Digest = std::array<uint8_t, 16>;
Md5Digest md5(std::string_view bytes);

// K1, K2 and K3 of the three DES stages (encrypt K1, decrypt K2, encrypt K3).
using TripleDesKey = std::array<uint8_t, 24>;

// Encrypts into `out`, adding 1 to 8 pad bytes; its capacity is reused, so repeated calls
// allocate nothing. False (and `out` empty) when the library fails.
bool triple_des_ecb_encrypt(const TripleDesKey& key, std::string_view plain, std::string& out);

enum class DecryptResult { Ok, Failed, BadPadding };
// Decrypts a whole number of 8-byte blocks into `plain` and takes the padding off; BadPadding
// when the last block's padding is not 1 to 8 bytes each holding the pad length.
DecryptResult triple_des_ecb_decrypt(const TripleDesKey& key, std::string_view cipher_bytes, std::string& plain);

}  // namespace eh::crypto
