// Whole objects kept in the preference store as encrypted text.
//
// An object under key K is stored as: its JSON (UTF-8) encrypted with two-key TripleDES
// (EDE, ECB, PKCS#7) under the MD5 of the pass phrase, as Base64 text, in the entry whose name
// is the MD5 of K read as UTF-8 text with replacement characters. The format is frozen: every
// later version must read what this one writes, and the cloud slot holds the same text.
//
// A type T is stored through two functions found by argument-dependent lookup:
//     void WriteJson(const T&, std::string& out);
//     bool ReadJson(std::string_view, T&, std::string& error);
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/store/cipher.h"

enum class DecodeError { None, NotKeyed, Missing, BadBase64, BadLength, BadPadding, BadJson };

// What reading a stored object gives: the object, or why not. `detail` never quotes the
// stored or decrypted text.
template <class T>
struct Decoded {
    std::optional<T> value;
    DecodeError error = DecodeError::None;
    std::string detail;
    explicit operator bool() const { return value.has_value(); }
};

const char* DecodeErrorText(DecodeError error);

class EncryptedPrefs {
public:
    // Keys the store: the secret is the MD5 of the pass phrase's UTF-8 bytes.
    static void Init(std::string_view pass_phrase);
    static bool IsKeyed();
    // Forgets the key (tests).
    static void Reset();

    // The preference entry that holds key's object.
    static std::string EntryName(std::string_view key);

    template <class T>
    static bool SetClass(std::string_view key, const T& value) {
        if (!IsKeyed()) return refuse_unkeyed();
        std::string& json = scratch_json();
        json.clear();
        WriteJson(value, json);
        return StoreText(key, EncryptText(json));
    }

    // SetClass with the long part off the game's thread: the object's JSON is taken now, the
    // cipher and the store's commit run on the store's background writer (see eh::Prefs);
    // `done` is told later, on the game's thread, whether it was stored. False when nothing
    // could be given to the writer (the store has no key).
    template <class T>
    static bool SetClassInBackground(std::string_view key, const T& value, std::function<void(bool stored)> done) {
        if (!IsKeyed()) return refuse_unkeyed();
        std::string json;
        WriteJson(value, json);
        StoreTextInBackground(key, std::move(json), std::move(done));
        return true;
    }

    template <class T>
    static Decoded<T> GetClass(std::string_view key) {
        std::string text;
        DecodeError e = ReadStoredText(key, text);
        if (e != DecodeError::None) return {std::nullopt, e, DecodeErrorText(e)};
        return GetClass_String<T>(key, text);
    }

    // From given Base64 text instead of the store (the cloud copy); key is not used.
    template <class T>
    static Decoded<T> GetClass_String(std::string_view /*key*/, std::string_view data) {
        Decoded<T> out;
        std::string json;
        out.error = DecryptText(data, json);
        if (out.error != DecodeError::None) {
            out.detail = DecodeErrorText(out.error);
            return out;
        }
        T value{};
        if (!ReadJson(json, value, out.detail)) {
            out.error = DecodeError::BadJson;
            return out;
        }
        out.value = std::move(value);
        return out;
    }

    // The Base64 text SetClass would store for value, without storing it.
    template <class T>
    static std::string GetStringData(std::string_view /*key*/, const T& value) {
        if (!IsKeyed()) {
            refuse_unkeyed();
            return {};
        }
        std::string& json = scratch_json();
        json.clear();
        WriteJson(value, json);
        return std::string(EncryptText(json));
    }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Every entry of the preference store, plain settings too.
    static void DeleteAll();

    // The text layer: JSON bytes to stored Base64 and back.
    // The returned view stays valid until the next call.
    static std::string_view EncryptText(std::string_view json);
    static DecodeError DecryptText(std::string_view base64, std::string& json);
    // The raw stored text of key (an entry of another kind reads as empty text).
    static DecodeError ReadStoredText(std::string_view key, std::string& text);
    // Stores text under key's entry; false when the preference store reported the write failed.
    static bool StoreText(std::string_view key, std::string_view text);
    // Encrypts the JSON and stores it, both on the store's background writer.
    static void StoreTextInBackground(std::string_view key, std::string json, std::function<void(bool stored)> done);

private:
    static bool refuse_unkeyed();
    // Buffers reused by every save, so a save of a large record allocates nothing new.
    static std::string& scratch_json();
};
