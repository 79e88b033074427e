// The notice document read defensively: what is taken from it and hostile documents.
#include <gtest/gtest.h>

#include <string>

#include "online/notice/notice_document.h"

namespace {

std::string document(const std::string& id, const std::string& link) {
    return R"({"entities": [{"UUID_IMG_3": ")" + id + R"(", "URL_3": ")" + link + R"("}]})";
}

// The second entity also has a pair 1, with other values, so a reader that went past the first
// entity or let the later one win would fail. Numbers 1 and 6 are the two ends of the range.
TEST(NoticeDocument, ThePairOfTheDrawnNumberComesFromTheFirstEntity) {
    const std::string doc = R"({"entities": [{"UUID_IMG_1": "a-1", "URL_1": "https://x.example/1",
                                               "UUID_IMG_6": "Z9", "URL_6": "https://x.example/6"},
                                              {"UUID_IMG_1": "second", "URL_1": "https://x.example/2"}]})";
    std::string why;
    auto p = notice_document::Pair(doc, 1, why);
    ASSERT_TRUE(p) << why;
    EXPECT_EQ(p->uuid_img, "a-1");
    EXPECT_EQ(p->url_game, "https://x.example/1");
    p = notice_document::Pair(doc, 6, why);
    ASSERT_TRUE(p) << why;
    EXPECT_EQ(p->uuid_img, "Z9");
}

TEST(NoticeDocument, HostileDocumentsGiveNoPairAndAReason) {
    // Brackets nested 20000 deep could exhaust the stack of a parser that recurses once per level,
    // so such a document has to be refused without a crash.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    // The cases go from text that is no JSON, through wrong shapes and types, to ids that could
    // lead out of a folder, and end with sizes. A valid second entity does not rescue a broken
    // first one, and the last case is well formed but padded with 70000 blanks.
    const std::string cases[] = {
        "",
        "not json",
        "[]",
        "null",
        R"({"entities": "x"})",
        R"({"entities": []})",
        R"({"entities": [1, {"UUID_IMG_3": "a", "URL_3": "b"}]})",
        R"({"entities": [{"UUID_IMG_3": "a"}]})",
        R"({"entities": [{"UUID_IMG_3": 7, "URL_3": "b"}]})",
        R"({"entities": [{"UUID_IMG_3": "a", "URL_3": null}]})",
        R"({"entities": [{"uuid_img_3": "a", "url_3": "b"}]})",
        document("../coupons", "https://x.example/"),
        document("..", "https://x.example/"),
        document("a/b", "https://x.example/"),
        document("a%2F..", "https://x.example/"),
        document("a b", "https://x.example/"),
        document("a\\u0000b", "https://x.example/"),
        document("", "https://x.example/"),
        document(std::string(65, 'a'), "https://x.example/"),
        document("caf\u00e9", "https://x.example/"),
        document("a", "https://x.example/" + std::string(3000, 'p')),
        R"({"entities": [{"UUID_IMG_3": "a", "URL_3": "b"})",  // cut short
        deep,
        R"({"entities": [{"UUID_IMG_3": "a", "URL_3": "b"}]})" + std::string(70000, ' '),
    };
    for (const std::string& doc : cases) {
        // A new reason for each document, so that one left by an earlier refusal cannot pass for
        // this one's.
        std::string why;
        EXPECT_FALSE(notice_document::Pair(doc, 3, why)) << doc.substr(0, 80);
        EXPECT_FALSE(why.empty()) << doc.substr(0, 80);
    }
    std::string why;
    // 0 and 7 lie just outside the six pairs a document can hold.
    EXPECT_FALSE(notice_document::Pair(document("a", "b"), 0, why));
    EXPECT_FALSE(notice_document::Pair(document("a", "b"), 7, why));
    // An id of 64 characters is the longest accepted, against the 65 refused above. The link "b"
    // passes as well: whether a link may be opened is not decided here.
    EXPECT_TRUE(notice_document::Pair(document(std::string(64, 'a'), "b"), 3, why)) << why;
}

}  // namespace
