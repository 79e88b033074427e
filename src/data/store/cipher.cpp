/*
 * Wraps the platform's MD5 and triple DES and adds a Base64 coder whose decode table is built at
 * compile time. The forms that return a string call the _into forms, which write into a buffer the
 * caller can reuse. Both decoders clear their output first and report bad input through the return
 * value, so the output counts only on success.
 */
#include "data/store/cipher.h"

#include "platform/crypto/crypto.h"

namespace cipher {

Digest md5(std::string_view bytes) { return eh::crypto::md5(bytes); }

namespace {

// Two-key EDE is three-key EDE with K3 = K1.
eh::crypto::TripleDesKey three_key(const Key& key) {
    eh::crypto::TripleDesKey k{};
    for (int i = 0; i < 16; ++i) k[i] = key[i];
    for (int i = 0; i < 8; ++i) k[16 + i] = key[i];
    return k;
}

}  // namespace

std::string encrypt_3des(const Key& key, std::string_view plain) {
    std::string out;
    encrypt_3des_into(key, plain, out);
    return out;
}

void encrypt_3des_into(const Key& key, std::string_view plain, std::string& out) {
    eh::crypto::triple_des_ecb_encrypt(three_key(key), plain, out);
}

DecryptError decrypt_3des(const Key& key, std::string_view in, std::string& plain) {
    plain.clear();
    // The cipher works on 8-byte blocks, so an input of 0 or 13 bytes is refused before any
    // decryption.
    if (in.empty() || in.size() % 8 != 0) return DecryptError::BadLength;
    switch (eh::crypto::triple_des_ecb_decrypt(three_key(key), in, plain)) {
        case eh::crypto::DecryptResult::Ok: return DecryptError::None;
        case eh::crypto::DecryptResult::BadPadding: return DecryptError::BadPadding;
        case eh::crypto::DecryptResult::Failed: break;
    }
    return DecryptError::Failed;
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> decode_table() {
    std::array<int8_t, 256> t{};
    // -1 marks a byte outside the alphabet; 0 cannot, since it is the value of 'A'.
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr auto kDecode = decode_table();

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string base64_encode(std::string_view in) {
    std::string out;
    base64_encode_into(in, out);
    return out;
}

void base64_encode_into(std::string_view in, std::string& out) {
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters. `in` must
    // not view `out`, whose storage can move here.
    out.resize((in.size() + 2) / 3 * 4);
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    size_t i = 0, o = 0, full = in.size() / 3 * 3;
    for (; i < full; i += 3) {
        uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8) | p[i + 2];
        out[o++] = kAlphabet[v >> 18];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = kAlphabet[(v >> 6) & 63];
        out[o++] = kAlphabet[v & 63];
    }
    size_t rest = in.size() - full;
    if (rest) {
        // A lone 'M' (77) goes to the top byte: 77 >> 2 = 19 gives T, its low two bits give 16,
        // which is Q, and the result is TQ==.
        uint32_t v = uint32_t(p[i]) << 16;
        if (rest == 2) v |= uint32_t(p[i + 1]) << 8;
        out[o++] = kAlphabet[v >> 18];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out[o++] = '=';
    }
}

bool base64_decode(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t quad[4];
    int n = 0, pad = 0;
    for (char c : text) {
        if (is_space(c)) continue;
        if (c == '=') {
            // A pad may stand only third or fourth in a group, because one character carries 6
            // bits, too few for a byte.
            if (n < 2) return false;
            quad[n++] = 0;
            ++pad;
        } else {
            int8_t v = kDecode[static_cast<unsigned char>(c)];
            if (v < 0 || pad) return false;  // no data after padding
            quad[n++] = static_cast<uint32_t>(v);
        }
        if (n == 4) {
            uint32_t v = (quad[0] << 18) | (quad[1] << 12) | (quad[2] << 6) | quad[3];
            out.push_back(static_cast<char>(v >> 16));
            if (pad < 2) out.push_back(static_cast<char>((v >> 8) & 0xFF));
            if (pad < 1) out.push_back(static_cast<char>(v & 0xFF));
            n = 0;
            // A nonzero pad outlives the group, so only white space may follow: a letter fails the
            // pad test, and another '=' fails because n is back at 0.
            if (pad) {
                // Padding closes the text.
                pad = 3;
            }
        }
    }
    // A group cut short fails, so padding may not be left off; an empty text succeeds with no
    // bytes.
    return n == 0;
}

}  // namespace cipher
