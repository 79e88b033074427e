#include "data/store/cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace cipher {

Digest md5(std::string_view bytes) {
    Digest d{};
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), d.data(), &size, EVP_md5(), nullptr);
    return d;
}

namespace {

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Two-key EDE is three-key EDE with K3 = K1.
std::array<uint8_t, 24> three_key(const Key& key) {
    std::array<uint8_t, 24> k{};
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
    Ctx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    auto k = three_key(key);
    out.resize(plain.size() + 8);
    int n = 0, tail = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, k.data(), nullptr) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n,
                          reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n, &tail) != 1) {
        out.clear();
        return;
    }
    out.resize(static_cast<size_t>(n + tail));
}

DecryptError decrypt_3des(const Key& key, std::string_view in, std::string& plain) {
    plain.clear();
    if (in.empty() || in.size() % 8 != 0) return DecryptError::BadLength;
    Ctx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    auto k = three_key(key);
    std::string out(in.size() + 8, '\0');
    int n = 0, tail = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, k.data(), nullptr) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n,
                          reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1)
        return DecryptError::Failed;
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n, &tail) != 1)
        return DecryptError::BadPadding;
    out.resize(static_cast<size_t>(n + tail));
    plain = std::move(out);
    return DecryptError::None;
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> decode_table() {
    std::array<int8_t, 256> t{};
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
            if (pad) {
                // Padding closes the text.
                pad = 3;
            }
        }
    }
    return n == 0;
}

}  // namespace cipher
