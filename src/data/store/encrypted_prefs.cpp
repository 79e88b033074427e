/*
 * Turns JSON text into encrypted Base64 for the preference store and back. A save runs from
 * scratch_json through EncryptText to StoreText, or hands the cipher work to the background
 * writer; a read runs from ReadStoredText to DecryptText, and the templates in the header do the
 * JSON on both sides. The secret and its keyed flag are shared by all calls, so Init must come
 * before a save or a read.
 */
#include "data/store/encrypted_prefs.h"

#include "data/store/utf8.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace {
// Set and cleared together with g_keyed. The MD5 digest has the same 16-byte type as the cipher
// key, so it is used whole as K1 and K2.
cipher::Key g_secret{};
bool g_keyed = false;
}  // namespace

const char* DecodeErrorText(DecodeError error) {
    switch (error) {
        case DecodeError::None: return "no error";
        case DecodeError::NotKeyed: return "the encrypted store has no key";
        case DecodeError::Missing: return "no stored entry";
        case DecodeError::BadBase64: return "the stored text is not Base64";
        case DecodeError::BadLength: return "the cipher text is not a whole number of blocks";
        case DecodeError::BadPadding: return "the cipher text does not decrypt (wrong padding)";
        case DecodeError::BadJson: return "the decrypted text is not a readable record";
    }
    return "unknown error";
}

// The key is read by the background writer's jobs only through their own copies; changing
// it waits for them all the same, so a job given before is told with the key it was given.
void EncryptedPrefs::Init(std::string_view pass_phrase) {
    eh::Prefs::WaitForBackgroundWrites();
    g_secret = cipher::md5(pass_phrase);
    g_keyed = true;
}

bool EncryptedPrefs::IsKeyed() { return g_keyed; }

void EncryptedPrefs::Reset() {
    eh::Prefs::WaitForBackgroundWrites();
    g_secret = {};
    g_keyed = false;
}

bool EncryptedPrefs::refuse_unkeyed() {
    eh::log::error("encrypted store: used before it was keyed; nothing stored");
    return false;
}

// The name depends on the key alone, not on the pass phrase. The replacement of ill-formed bytes
// is part of the stored format: a change in utf8::sanitize would make existing entries impossible
// to find.
std::string EncryptedPrefs::EntryName(std::string_view key) {
    cipher::Digest d = cipher::md5(key);
    return utf8::sanitize(std::string_view(reinterpret_cast<const char*>(d.data()), d.size()));
}

std::string& EncryptedPrefs::scratch_json() {
    static std::string json;
    return json;
}

// The callers in the header test the key first; this function does not. Both buffers are static
// and overwritten by each call, so it must not run on two threads at once.
std::string_view EncryptedPrefs::EncryptText(std::string_view json) {
    static std::string cipher_bytes, text;
    cipher::encrypt_3des_into(g_secret, json, cipher_bytes);
    cipher::base64_encode_into(cipher_bytes, text);
    return text;
}

DecodeError EncryptedPrefs::DecryptText(std::string_view base64, std::string& json) {
    // Cleared before the checks, so an early return leaves no text from a previous read.
    json.clear();
    if (!g_keyed) return DecodeError::NotKeyed;
    std::string bytes;
    if (!cipher::base64_decode(base64, bytes)) return DecodeError::BadBase64;
    switch (cipher::decrypt_3des(g_secret, bytes, json)) {
        case cipher::DecryptError::None: return DecodeError::None;
        case cipher::DecryptError::BadLength: return DecodeError::BadLength;
        // A wrong pass phrase usually shows up as bad padding, so both results get the same error.
        case cipher::DecryptError::BadPadding:
        case cipher::DecryptError::Failed: return DecodeError::BadPadding;
    }
    return DecodeError::BadPadding;
}

DecodeError EncryptedPrefs::ReadStoredText(std::string_view key, std::string& text) {
    if (!g_keyed) return DecodeError::NotKeyed;
    std::string name = EntryName(key);
    if (!eh::Prefs::HasKey(name)) return DecodeError::Missing;
    text = eh::Prefs::GetString(name);
    return DecodeError::None;
}

bool EncryptedPrefs::StoreText(std::string_view key, std::string_view text) {
    if (!g_keyed) return refuse_unkeyed();
    // Tested apart from the write, so the log tells a store that is not installed from a write
    // that failed.
    if (!eh::Prefs::store()) {
        eh::log::error("encrypted store: no preference store installed; nothing stored");
        return false;
    }
    if (!eh::Prefs::SetString(EntryName(key), text)) {
        eh::log::error("encrypted store: the write of an entry failed");
        return false;
    }
    return true;
}

void EncryptedPrefs::StoreTextInBackground(std::string_view key, std::string json, std::function<void(bool stored)> done) {
    eh::Prefs::SetStringInBackground(
        EntryName(key),
        [secret = g_secret, json = std::move(json)] {
            std::string bytes, text;
            cipher::encrypt_3des_into(secret, json, bytes);
            cipher::base64_encode_into(bytes, text);
            return text;
        },
        std::move(done));
}

// Works without a key, because entry names do not involve the secret.
bool EncryptedPrefs::HasKey(std::string_view key) { return eh::Prefs::HasKey(EntryName(key)); }
void EncryptedPrefs::DeleteKey(std::string_view key) { eh::Prefs::DeleteKey(EntryName(key)); }
void EncryptedPrefs::DeleteAll() { eh::Prefs::DeleteAll(); }
