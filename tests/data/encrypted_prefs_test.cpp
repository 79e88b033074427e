// The encrypted store's byte format: known answers computed with the OpenSSL command-line
// tool, the entry name, and the store's refusal of every kind of damaged text.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "data/record/record_json.h"
#include "data/store/cipher.h"
#include "data/store/encrypted_prefs.h"
#include "data/store/utf8.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "support/data_world.h"

namespace {

// Two lower-case digits for each byte, with leading zeros kept, so a 16-byte digest gives 32
// characters. The buffer has room for the two digits and the closing NUL that snprintf writes.
std::string hex(const cipher::Digest& d) {
    std::string s;
    char b[3];
    for (uint8_t v : d) {
        std::snprintf(b, sizeof b, "%02x", v);
        s += b;
    }
    return s;
}

// Minimal type stored through the same path as the record.
struct Plain {
    std::string json;
};
// Stands in Plain's own namespace so that the store's templates, included earlier, can find it by
// argument-dependent lookup. The text goes out unchanged, which lets a test choose the exact bytes
// to be encrypted.
void WriteJson(const Plain& p, std::string& out) { out += p.json; }
// Accepts any text, so a failure seen with Plain comes from the key, the base64 or the cipher and
// not from the JSON.
bool ReadJson(std::string_view text, Plain& p, std::string&) {
    p.json = std::string(text);
    return true;
}

// The key is static state shared by all tests in the program, so it is set before each test of
// this fixture and dropped after it. The world is a member: it exists before SetUp and outlives
// TearDown.
class EncryptedPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { EncryptedPrefs::Init(test_support::pass_phrase()); }
    void TearDown() override { EncryptedPrefs::Reset(); }
    test_support::World world_;
};

// Fixes the stored format to outside answers. A round trip alone would still pass if both
// directions changed together, and records already stored could then no longer be read.
TEST(CipherTest, KnownAnswers) {
    EXPECT_EQ(hex(cipher::md5("gameData")), "3e40c24f654b5db313544900af53b5f7");
    EXPECT_EQ(hex(cipher::md5(test_support::pass_phrase())), "58cc006f6e1961fe4f1e3e714355e453");

    const cipher::Key key = cipher::md5(test_support::pass_phrase());
    struct Case {
        const char* plain;
        const char* base64;
    } cases[] = {
        {"{}", "W1A90QvVn8s="},
        {"{\"a\":1}", "ovuYh0DZYzI="},
        {"12345678", "x3E+pa4o1VmjdRc60d/FpQ=="},  // a whole block of padding follows
    };
    for (const Case& c : cases) {
        std::string cipher_bytes = cipher::encrypt_3des(key, c.plain);
        EXPECT_EQ(cipher::base64_encode(cipher_bytes), c.base64) << c.plain;
        std::string back;
        ASSERT_EQ(cipher::decrypt_3des(key, cipher_bytes, back), cipher::DecryptError::None);
        EXPECT_EQ(back, c.plain);
    }
    // The 8-byte text's second block is the pad block: eight bytes of value 8.
    std::string two_blocks = cipher::encrypt_3des(key, "12345678");
    ASSERT_EQ(two_blocks.size(), 16u);
    std::string pad_only = cipher::encrypt_3des(key, "");
    EXPECT_EQ(two_blocks.substr(8), pad_only);
}

// Line breaks inside the text are skipped. The refused texts are, in order: a missing pad, one
// digit with three pads, a digit after a pad, a second group after a padded one, a character
// outside the alphabet, and a pad after a full group.
TEST(CipherTest, Base64RejectsMalformedText) {
    std::string out;
    EXPECT_TRUE(cipher::base64_decode("TWE=", out));
    EXPECT_EQ(out, "Ma");
    EXPECT_TRUE(cipher::base64_decode("TW\r\nFu", out));
    EXPECT_EQ(out, "Man");
    for (const char* bad : {"TWE", "T===", "TW=u", "TWE=TWE=", "TW*u", "TWFu="})
        EXPECT_FALSE(cipher::base64_decode(bad, out)) << bad;
}

TEST(EntryNameTest, GameDataEntryNameHoldsReplacementsAControlAndANul) {
    // The 16 bytes of the MD5 digest read as UTF-8. C2 begins a two-byte sequence but 4F cannot
    // continue it, B3, AF and B5 are continuation bytes with no start, and F7 is never valid, so
    // these five become U+FFFD and the other eleven stay as they are.
    const std::u16string expected = {0x003E, 0x0040, 0xFFFD, 0x004F, 0x0065, 0x004B, 0x005D, 0xFFFD,
                                     0x0013, 0x0054, 0x0049, 0x0000, 0xFFFD, 0x0053, 0xFFFD, 0xFFFD};
    // The name holds a NUL after its first 11 characters, so it has to travel with its length:
    // read as a C string it would be cut there.
    std::string name = EncryptedPrefs::EntryName("gameData");
    std::u16string units;
    size_t pos = 0;
    while (pos < name.size()) units.push_back(static_cast<char16_t>(utf8::decode_one(name, pos)));
    EXPECT_EQ(units, expected);
    EXPECT_EQ(name.size(), 11u + 5u * 3u);  // five replacement characters of three bytes each
}

// E2 82 is a valid beginning and counts as one error, but A0 may not follow ED, nor 90 follow F4,
// and C0 is never valid, so there each byte is an error of its own. The literal before the A is
// split because A would otherwise be read as a further hex digit of the escape.
TEST(EntryNameTest, MaximalSubpartsBecomeOneReplacementEach) {
    struct Case {
        std::string bytes;
        std::u32string chars;
    } cases[] = {
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xE2\x82" "A", U"\uFFFDA"},           // a truncated sequence is one replacement
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate is three
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        std::u32string got;
        size_t pos = 0;
        while (pos < c.bytes.size()) got.push_back(utf8::decode_one(c.bytes, pos));
        EXPECT_EQ(got, c.chars);
    }
}

TEST_F(EncryptedPrefsTest, StoresUnderTheEntryNameAndReadsBack) {
    ASSERT_TRUE(EncryptedPrefs::SetClass("gameData", Plain{"{}"}));
    EXPECT_TRUE(EncryptedPrefs::HasKey("gameData"));
    // Read through the plain preferences, so this sees the encrypted text itself, and
    // GetStringData must give the same text for the same value.
    EXPECT_EQ(eh::Prefs::GetString(EncryptedPrefs::EntryName("gameData")), "W1A90QvVn8s=");
    EXPECT_EQ(EncryptedPrefs::GetStringData("gameData", Plain{"{}"}), "W1A90QvVn8s=");
    auto back = EncryptedPrefs::GetClass<Plain>("gameData");
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value->json, "{}");
}

// Each layer has its own error, met in the order base64, length, padding, JSON. "AAAA" decodes to
// 3 bytes, which is not a multiple of the 8-byte block.
TEST_F(EncryptedPrefsTest, DamagedTextIsRefusedWithItsReasonAndTheStoreIsLeftAsItWas) {
    struct Case {
        const char* text;
        DecodeError error;
    } cases[] = {
        {"not base64!", DecodeError::BadBase64},
        {"AAAA", DecodeError::BadLength},               // 3 bytes
        {"AAAAAAAAAAA=", DecodeError::BadPadding},      // 8 zero bytes decrypt to junk padding
        {"ovuYh0DZYzI=", DecodeError::None},            // {"a":1} is a fine JSON object
    };
    for (const Case& c : cases) {
        std::string name = EncryptedPrefs::EntryName("gameData");
        eh::Prefs::SetString(name, c.text);
        auto got = EncryptedPrefs::GetClass<GameData>("gameData");
        EXPECT_EQ(got.error, c.error) << c.text;
        // The explanation must not quote the stored text, and the failed read must leave the entry
        // untouched.
        EXPECT_EQ(got.detail.find(c.text), std::string::npos);
        EXPECT_EQ(eh::Prefs::GetString(name), c.text);
    }
    // JSON that does not parse, encrypted properly.
    eh::Prefs::SetString(EncryptedPrefs::EntryName("gameData"), EncryptedPrefs::EncryptText("{\"gold\":secret"));
    auto bad_json = EncryptedPrefs::GetClass<GameData>("gameData");
    EXPECT_EQ(bad_json.error, DecodeError::BadJson);
    EXPECT_EQ(bad_json.detail.find("secret"), std::string::npos) << bad_json.detail;

    EncryptedPrefs::DeleteKey("gameData");
    // A deleted entry is reported as missing and not as damaged, so a caller can tell an empty
    // store from an unreadable record.
    EXPECT_EQ(EncryptedPrefs::GetClass<GameData>("gameData").error, DecodeError::Missing);
}

TEST_F(EncryptedPrefsTest, DeleteAllAlsoRemovesPlainSettings) {
    eh::Prefs::SetInt("Language", 3);
    ASSERT_TRUE(EncryptedPrefs::SetClass("gameData", Plain{"{}"}));
    // Clears the whole preference store, including settings that were never encrypted.
    EncryptedPrefs::DeleteAll();
    EXPECT_FALSE(eh::Prefs::HasKey("Language"));
    EXPECT_FALSE(EncryptedPrefs::HasKey("gameData"));
}

TEST(EncryptedPrefsUnkeyedTest, RefusesToStoreWithoutAKey) {
    // Drops any key that an earlier test may have left in the static state.
    EncryptedPrefs::Reset();
    test_support::World world;
    EXPECT_FALSE(EncryptedPrefs::SetClass("gameData", Plain{"{}"}));
    EXPECT_FALSE(EncryptedPrefs::HasKey("gameData"));
    // This text decrypts under the right key, so NotKeyed shows that the missing key is reported
    // as such and not as damage.
    EXPECT_EQ(EncryptedPrefs::GetClass_String<Plain>("gameData", "W1A90QvVn8s=").error, DecodeError::NotKeyed);
}

}  // namespace

namespace {

// A store whose writes fail the way the SQLite store's do: logged, value dropped.
class FailingWrites : public eh::PrefStore {
public:
    bool set_int(std::string_view, int32_t) override { return false; }
    bool set_float(std::string_view, float) override { return false; }
    bool set_string(std::string_view, std::string_view) override {
        eh::log::error("preference store: write failed");
        return false;
    }
    // The getters hand back the caller's fallback, so this store always looks empty.
    int32_t get_int(std::string_view, int32_t f) const override { return f; }
    float get_float(std::string_view, float f) const override { return f; }
    std::string get_string(std::string_view, std::string_view f) const override { return std::string(f); }
    bool has_key(std::string_view) const override { return false; }
    void delete_key(std::string_view) override {}
    void delete_all() override {}
    bool copy_entry(std::string_view, std::string_view) override { return false; }
    bool same_entry(std::string_view, std::string_view) const override { return false; }
};

TEST(EncryptedPrefsFailure, AWriteTheStoreRefusedIsNotReportedAsStored) {
    {
        test_support::World world;
        world.use_store(std::make_unique<FailingWrites>());
        EncryptedPrefs::Init(test_support::pass_phrase());
        EXPECT_FALSE(EncryptedPrefs::SetClass("gameData", GameData{}));
    }
    // The world and its store are gone, but the key is still set because Reset comes afterwards,
    // so this refusal cannot come from a missing key.
    EXPECT_FALSE(EncryptedPrefs::SetClass("gameData", GameData{}));
    EncryptedPrefs::Reset();
}

}  // namespace
