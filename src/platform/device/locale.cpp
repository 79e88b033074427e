// Language names, regions and number cultures from POSIX locale names.
#include "platform/device/locale.h"

#include <array>
#include <string_view>

namespace eh {

namespace {

// These three handle ASCII letters only and ignore the process locale, so parsing a locale name
// never depends on the locale in force.
bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Codes are lower case, as parse_locale() returns them, because the lookups compare exactly.
// Several codes may share one name: "nb", "nn" and "no" are all Norwegian.
struct LanguageName {
    std::string_view code;
    std::string_view name;
};

// ISO 639 codes to the English names the game knows languages by. Chinese is split by script
// in language_from_locale.
constexpr std::array<LanguageName, 52> kLanguages{{
    {"en", "English"},    {"ko", "Korean"},      {"ja", "Japanese"},   {"fr", "French"},
    {"es", "Spanish"},    {"de", "German"},      {"pt", "Portuguese"}, {"ru", "Russian"},
    {"af", "Afrikaans"},  {"ar", "Arabic"},      {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},     {"cs", "Czech"},      {"da", "Danish"},
    {"nl", "Dutch"},      {"et", "Estonian"},    {"fo", "Faroese"},    {"fi", "Finnish"},
    {"el", "Greek"},      {"he", "Hebrew"},      {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"is", "Icelandic"},  {"id", "Indonesian"},  {"it", "Italian"},    {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"nb", "Norwegian"},   {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},     {"ro", "Romanian"},    {"sr", "Serbian"},    {"hr", "Croatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},   {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},   {"vi", "Vietnamese"}, {"ms", "Malay"},
    {"fa", "Persian"},    {"ga", "Irish"},       {"cy", "Welsh"},      {"gl", "Galician"},
    {"sq", "Albanian"},   {"mk", "Macedonian"},  {"ka", "Georgian"},   {"fil", "Filipino"},
}};

struct RegionName {
    std::string_view code;
    std::string_view name;
};

// ISO 3166 codes (upper case, as locale names write them) to their English names.
constexpr std::array<RegionName, 66> kRegions{{
    {"US", "United States"}, {"GB", "United Kingdom"}, {"KR", "Korea"},          {"JP", "Japan"},
    {"CN", "China"},         {"TW", "Taiwan"},         {"HK", "Hong Kong SAR"},  {"MO", "Macao SAR"},
    {"SG", "Singapore"},     {"FR", "France"},         {"ES", "Spain"},          {"DE", "Germany"},
    {"PT", "Portugal"},      {"BR", "Brazil"},         {"RU", "Russia"},         {"AT", "Austria"},
    {"BE", "Belgium"},       {"BG", "Bulgaria"},       {"HR", "Croatia"},        {"CY", "Cyprus"},
    {"CZ", "Czechia"},       {"DK", "Denmark"},        {"EE", "Estonia"},        {"FI", "Finland"},
    {"GR", "Greece"},        {"HU", "Hungary"},        {"IE", "Ireland"},        {"IT", "Italy"},
    {"LV", "Latvia"},        {"LT", "Lithuania"},      {"LU", "Luxembourg"},     {"MT", "Malta"},
    {"NL", "Netherlands"},   {"PL", "Poland"},         {"RO", "Romania"},        {"SK", "Slovakia"},
    {"SI", "Slovenia"},      {"SE", "Sweden"},         {"IS", "Iceland"},        {"NO", "Norway"},
    {"LI", "Liechtenstein"}, {"CH", "Switzerland"},    {"CA", "Canada"},         {"MX", "Mexico"},
    {"AR", "Argentina"},     {"CL", "Chile"},          {"CO", "Colombia"},       {"PE", "Peru"},
    {"AU", "Australia"},     {"NZ", "New Zealand"},    {"IN", "India"},          {"ZA", "South Africa"},
    {"UA", "Ukraine"},       {"BY", "Belarus"},        {"KZ", "Kazakhstan"},     {"TR", "Türkiye"},
    {"IL", "Israel"},        {"EG", "Egypt"},          {"SA", "Saudi Arabia"},   {"AE", "United Arab Emirates"},
    {"TH", "Thailand"},      {"VN", "Vietnam"},        {"ID", "Indonesia"},      {"MY", "Malaysia"},
    {"PH", "Philippines"},   {"AO", "Angola"},
}};

// Languages whose numbers group thousands with a dot and use a decimal comma.
constexpr std::array<std::string_view, 18> kDotGroupCommaDecimal{
    "de", "es", "pt", "it", "nl", "da", "tr", "id", "ro", "el", "hr", "sl", "sr", "is", "ca", "vi", "eu", "gl"};
// Languages that group with a non-breaking space and use a decimal comma.
constexpr std::array<std::string_view, 18> kSpaceGroupCommaDecimal{
    "fr", "ru", "sv", "nb", "nn", "no", "fi", "pl", "cs", "sk", "uk", "hu", "bg", "lt", "lv", "et", "be", "fo"};

// The UTF-8 form, two bytes long, so a group separator can't be treated as a single char.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// The size is a template parameter so that separator lists of any length can share this linear
// search.
template <size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view code) {
    for (std::string_view c : list)
        if (c == code) return true;
    return false;
}

}  // namespace

// Splits a locale name into a lower-case language and an upper-case region, the forms the tables
// here use. An empty language means the name is unusable; the region is then empty too.
// "pt_BR.UTF-8" gives "pt" and "BR".
LocaleName parse_locale(const std::string& locale) {
    // language[_region][.codeset][@modifier]; a "-" between language and region is accepted too.
    std::string_view s = locale;
    // Cutting the codeset and modifier first lets "C.UTF-8" match the plain "C" test below.
    // Without either mark, find_first_of returns npos and the whole name is kept.
    s = s.substr(0, s.find_first_of(".@"));
    LocaleName out;
    if (s == "C" || s == "POSIX") return out;
    size_t i = 0;
    while (i < s.size() && is_alpha(s[i])) out.language += lower(s[i++]);
    // Codes have two or three letters, as "ko" or "fil". A full name such as "korean" fails here,
    // which lets a caller tell a code from a language name.
    if (out.language.size() < 2 || out.language.size() > 3) return {};
    if (i < s.size() && (s[i] == '_' || s[i] == '-')) {
        std::string_view rest = s.substr(i + 1);
        // A region that isn't exactly two letters is dropped but the language survives: "es_419"
        // gives "es" with no region.
        if (rest.size() == 2 && is_alpha(rest[0]) && is_alpha(rest[1])) {
            out.region += upper(rest[0]);
            out.region += upper(rest[1]);
        }
    } else if (i < s.size()) {
        // Something other than a separator follows the letters, as in "en1", so the whole name is
        // rejected, language included.
        return {};
    }
    return out;
}

// Unusable names and languages missing from the table both end as "English", so the result is
// never empty.
std::string language_from_locale(const std::string& locale) {
    LocaleName l = parse_locale(locale);
    if (l.language == "zh") {
        // The region decides the script: "zh_TW" is traditional, while "zh_CN" and a bare "zh" are
        // simplified.
        bool traditional = l.region == "TW" || l.region == "HK" || l.region == "MO";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const LanguageName& entry : kLanguages)
        if (entry.code == l.language) return std::string(entry.name);
    return "English";
}

// Lowers the region that parse_locale() raised to upper case; a name without a usable region gives
// an empty string.
std::string region_from_locale(const std::string& locale) {
    std::string region = parse_locale(locale).region;
    for (char& c : region) c = lower(c);
    return region;
}

// Builds the culture from the parsed parts: "de_DE.UTF-8" gives the name "de-DE", the English name
// "German (Germany)", a dot for groups and a decimal comma.
NumberCulture culture_from_locale(const std::string& locale) {
    LocaleName l = parse_locale(locale);
    NumberCulture culture;
    // An unusable name, "C" and "POSIX" included, keeps the defaults of NumberCulture, which are
    // those of en-US.
    if (l.language.empty()) return culture;
    culture.name = l.region.empty() ? l.language : l.language + "-" + l.region;
    // The code itself stands in when the table below has no name for it. Chinese needs its own
    // case because kLanguages has no "zh" entry.
    culture.english_name = l.language == "zh" ? "Chinese" : l.language;
    for (const LanguageName& entry : kLanguages)
        if (entry.code == l.language) culture.english_name = std::string(entry.name);
    if (!l.region.empty()) {
        // Starts as the code, so a region missing from the table still shows: "de_XX" becomes
        // "German (XX)".
        std::string region = l.region;
        for (const RegionName& entry : kRegions)
            if (entry.code == l.region) region = std::string(entry.name);
        culture.english_name += " (" + region + ")";
    }
    // Only the language picks the separators, so "pt_BR" and "pt_PT" write numbers alike. A
    // language in neither list, such as "ja", keeps the default comma for groups and dot for
    // decimals.
    if (contains(kDotGroupCommaDecimal, l.language)) {
        culture.group_separator = ".";
        culture.decimal_separator = ",";
    } else if (contains(kSpaceGroupCommaDecimal, l.language)) {
        culture.group_separator = std::string(kNoBreakSpace);
        culture.decimal_separator = ",";
    }
    return culture;
}

}  // namespace eh
