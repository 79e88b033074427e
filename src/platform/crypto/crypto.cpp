/*
 * Wraps OpenSSL's EVP calls as three stateless functions: a one-shot digest, and an encrypt and
 * decrypt pair that share a key type. The pair runs init, update and final on a context created
 * for the one call and freed on return by its smart pointer.
 */
#include "platform/crypto/crypto.h"

#include <openssl/evp.h>

#include <memory>

namespace eh::crypto {

namespace {
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
}

Md5Digest md5(std::string_view bytes) {
    Md5Digest d{};
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), d.data(), &size, EVP_md5(), nullptr);
    return d;
}

bool triple_des_ecb_encrypt(const TripleDesKey& key, std::string_view plain, std::string& out) {
    Ctx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds at most one 8-byte block: 16 bytes in give n = 16 and tail = 8, filling all 24.
    // `plain` must not view `out`, since this resize may move its bytes.
    out.resize(plain.size() + 8);
    int n = 0, tail = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, key.data(), nullptr) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n,
                          reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n, &tail) != 1) {
        out.clear();
        return false;
    }
    out.resize(static_cast<size_t>(n + tail));
    return true;
}

DecryptResult triple_des_ecb_decrypt(const TripleDesKey& key, std::string_view in, std::string& plain) {
    plain.clear();
    Ctx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string out(in.size() + 8, '\0');
    int n = 0, tail = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, key.data(), nullptr) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n,
                          reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1)
        return DecryptResult::Failed;
    // The last block is held back until here, so empty input or a partial block also ends as
    // BadPadding. `plain` stays empty unless this succeeds.
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n, &tail) != 1)
        return DecryptResult::BadPadding;
    out.resize(static_cast<size_t>(n + tail));
    plain = std::move(out);
    return DecryptResult::Ok;
}

}  // namespace eh::crypto
