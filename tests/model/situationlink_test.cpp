// The link to a situation: base64url as RFC 4648 has it, a link made and
// opened again to the same setup and measurements, and every kind of broken
// link refused with its message.
#include "deflate.h"
#include "session.h"
#include "situationlink.h"

#include <gtest/gtest.h>

namespace model {
namespace {

// Each valid case runs both ways and takes no padding; the last pair, "-_-_", checks that values
// 62 and 63 use the URL-safe letters. Each bad text must decode to nothing: a pad sign, the
// standard alphabet's "+" and "/", lengths 1 and 5 (a remainder of one letter can't hold a whole
// byte), and a space.
TEST(Base64Url, AsTheRfcHasIt)
{
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg"}, {"fo", "Zm8"}, {"foo", "Zm9v"}, {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"},
        {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "-_-_"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64UrlEncode(bytes), text);
        EXPECT_EQ(Base64UrlDecode(text), bytes);
    }
    for (const char* bad : {"Zm9v=", "Zm+v", "Zm/v", "Z", "Zm9vY", "Zm 9v"}) EXPECT_FALSE(Base64UrlDecode(bad)) << bad;
}

// Changes only the first match; `from` must occur, or find gives npos and replace throws
// std::out_of_range.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    return text.replace(text.find(from), from.size(), to);
}

// Three markets at different places, a ticked box and three recorded frames, so the round trip
// covers setup and measurements at once.
TSituation ASituation()
{
    TSession session;
    for (auto [x, y] : {std::pair{400, 300}, {120, 80}, {700, 450}}) {
        session.MovePointer(x, y);
        session.PlaceMarket();
    }
    session.SetTicked(TCheckBoxId::CB_moveMarkt, true);
    for (int i = 0; i < 3; ++i) {
        session.Frame();
        session.RecordMeasurement();
    }
    return session.Situation();
}

TEST(SituationLink, OpensToTheSameSituation)
{
    const TSituation situation = ASituation();
    // The page address has spaces around it and a fragment of its own; the checks below expect
    // both dropped and the fragment replaced by "s=".
    const auto made = MakeLink(situation, " https://schule.example/modell/index.html#alt ", Deflate);
    ASSERT_TRUE(made);
    const std::string& link = *made;
    const std::string start = "https://schule.example/modell/index.html#s=";
    ASSERT_EQ(link.substr(0, start.size()), start);
    // After "#s=" only base64url letters may follow, with no "=" padding.
    EXPECT_EQ(link.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", start.size()),
              std::string::npos);
    EXPECT_TRUE(LooksLikeLink(link));
    // The payload is the setup file's text, raw-deflated.
    const auto deflated = DeflatedOfLink(link);
    ASSERT_TRUE(deflated);
    EXPECT_EQ(*Inflate(*deflated, MaxSetupFileSize), WriteSituation(situation));

    // The link as made, wrapped in blanks and line breaks, and with another key before "s" in the
    // fragment must all open to the same situation.
    for (const std::string& pasted : {link, "\n  " + link + "  \n", Replace(link, "#s=", "#x=1&s=")}) {
        const auto opened = OpenLink(pasted, Inflate);
        ASSERT_TRUE(opened) << ProblemText(opened.Problem(), Untranslated);
        EXPECT_EQ(*opened, situation);
    }
}

// Name becomes the test's name through the lambda at the end of the instantiation, so each must be
// unique and a valid identifier; Says is the exact untranslated message.
struct TBadLink {
    const char* Name;
    std::string Link;
    const char* Says;
};

const std::string Page = "https://schule.example/index.html";
// Dereferences without a check, so the deflated bytes given must fit in a link of at most
// MaxLinkLength characters.
std::string LinkOf(const std::string& deflated) { return *LinkOfDeflated(Page, deflated); }

class BadLinks : public testing::TestWithParam<TBadLink> {};

TEST_P(BadLinks, AreRefusedWithOneMessage)
{
    const auto opened = OpenLink(GetParam().Link, Inflate);
    ASSERT_FALSE(opened);
    EXPECT_EQ(ProblemText(opened.Problem(), Untranslated), GetParam().Says);
}

// Must stay above the instantiation: in one file, globals are initialised in order of definition,
// and the values below read Whole and Page.
const std::string Whole = Deflate(WriteSetup({}));

// TooLong: Page has 33 characters, plus "#s=" and MaxLinkLength letters gives 33 + 3 + 2097152 =
// 2097188. Bomb: 17 MiB is more than the 16777216-byte limit.
INSTANTIATE_TEST_SUITE_P(
    Model, BadLinks,
    testing::Values(
        TBadLink{"NoFragment", Page, "Das ist kein Link auf ein Setup: Nach dem # fehlt „s=“."},
        TBadLink{"OtherFragment", Page + "#t=abc", "Das ist kein Link auf ein Setup: Nach dem # fehlt „s=“."},
        TBadLink{"Padding", LinkOf(Whole) + "==",
                 "Der Link ist beschädigt: Nach „s=“ stehen Zeichen, die kein Link dieses Programms enthält."},
        TBadLink{"Truncated", LinkOf(Whole.substr(0, Whole.size() / 2)),
                 "Der Link ist beschädigt oder unvollständig: Seine Daten lassen sich nicht entpacken."},
        TBadLink{"NotDeflate", LinkOf("Dies ist kein Deflate-Strom, sondern Text."),
                 "Der Link ist beschädigt oder unvollständig: Seine Daten lassen sich nicht entpacken."},
        TBadLink{"TrailingBytes", LinkOf(Whole + "x"),
                 "Der Link ist beschädigt oder unvollständig: Seine Daten lassen sich nicht entpacken."},
        // A few kilobytes that would inflate to 17 MiB: refused at 16 MiB.
        TBadLink{"Bomb", LinkOf(Deflate(std::string(17 * 1024 * 1024, ' '))),
                 "Die Daten des Links sind entpackt größer als ein Setup sein darf (höchstens 16777216 Bytes)."},
        TBadLink{"TooLong", Page + "#s=" + std::string(MaxLinkLength, 'A'),
                 "Der Link ist 2097188 Zeichen lang; ein Link auf ein Setup hat höchstens 2097152."},
        TBadLink{"NoSetup", LinkOf(Deflate("{\"format\": \"etwas anderes\"}")),
                 "„Link“: Das ist keine Setup-Datei dieses Programms."}),
    [](const testing::TestParamInfo<TBadLink>& info) { return info.param.Name; });

// The longest link is made and opened; one character more is refused, when
// making it and when reading it. The links are padded to their length in the
// page address or in a key of the fragment that is not the payload.
TEST(SituationLink, TheLongestLinkAndOneCharacterMore)
{
    const TSetup setup;
    const std::string deflated = Deflate(WriteSetup(setup));
    const std::string payload = "s=" + Base64UrlEncode(deflated);
    for (const size_t length : {MaxLinkLength - 1, MaxLinkLength, MaxLinkLength + 1}) {
        SCOPED_TRACE(length);
        const bool fits = length <= MaxLinkLength;
        // The 2 counts "?" and "#", so page + "#" + payload is exactly `length` long.
        const std::string page = Page + "?" + std::string(length - Page.size() - 2 - payload.size(), 'a');
        const auto made = LinkOfDeflated(page, deflated);
        if (fits) {
            ASSERT_TRUE(made);
            EXPECT_EQ(made->size(), length);
        } else {
            ASSERT_FALSE(made);
            EXPECT_EQ(made.Problem().Kind, TProblemKind::LinkWouldBeTooLong);
            // The problem carries the length the link would have had.
            EXPECT_EQ(made.Problem().Value, double(length));
        }

        // The 4 counts "#x=" and "&": 33 + 3 + padding + 1 + payload size = length.
        const std::string link = Page + "#x=" + std::string(length - Page.size() - 4 - payload.size(), 'a') + "&" + payload;
        ASSERT_EQ(link.size(), length);
        // The blanks around it aren't counted: at MaxLinkLength + 1 the message names 2097153, not
        // three more.
        const auto opened = OpenLink("  " + link + "\n", Inflate);
        if (fits) {
            ASSERT_TRUE(opened) << ProblemText(opened.Problem(), Untranslated);
            EXPECT_EQ(opened->Setup, setup);
        } else {
            ASSERT_FALSE(opened);
            EXPECT_EQ(ProblemText(opened.Problem(), Untranslated),
                      "Der Link ist 2097153 Zeichen lang; ein Link auf ein Setup hat höchstens 2097152.");
        }
    }
}

// Inflating stops soon after the limit: a bomb never takes its whole size.
TEST(SituationLink, InflatingStopsAtTheLimit)
{
    // 64 MiB of spaces against a 1 MiB limit; a value under 2 MiB shows inflating stopped soon
    // after the limit was passed.
    const auto inflated = Inflate(Deflate(std::string(64 * 1024 * 1024, ' ')), 1024 * 1024);
    ASSERT_FALSE(inflated);
    EXPECT_EQ(inflated.Problem().Kind, TProblemKind::LinkTooLarge);
    EXPECT_LT(inflated.Problem().Value, 2.0 * 1024 * 1024);
}

TEST(SituationLink, NeedsAPageAddressAndAShortEnoughSetup)
{
    // After trimming, nothing stands before the "#", so there is no page to link to.
    const auto none = MakeLink({}, "  #s=", Deflate);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.Problem().Kind, TProblemKind::NoPageAddress);
    // 2097152 bytes give 699050 groups of three plus two left over, 699050 * 4 + 3 = 2796203
    // letters; with Page and "#s=" that is 2796239.
    const auto long_ = LinkOfDeflated(Page, std::string(MaxLinkLength, 'x'));
    ASSERT_FALSE(long_);
    EXPECT_EQ(ProblemText(long_.Problem(), Untranslated),
              "Der Link wäre 2796239 Zeichen lang, höchstens 2097152 sind möglich; das Setup lässt sich als Datei speichern.");
    EXPECT_FALSE(LooksLikeLink("/home/lehrer/stunde.json"));
    EXPECT_FALSE(LooksLikeLink("https://schule.example/index.html"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(LooksLikeLink("HTTP://schule.example/#s=abc"));
}

// The page opens its own address when one of the fragment's keys is "s".
TEST(SituationLink, AnAddressHoldsASituationByTheFragmentsKey)
{
    // The key counts only in the fragment and only as a whole "s" followed by "=", even with an
    // empty value or after other keys; "s" in the query, "as", or a bare "s" don't count.
    for (const char* yes : {"https://schule.example/#s=abc", "https://schule.example/?x=1#a=1&s=", "x#s=1&t=2"})
        EXPECT_TRUE(HoldsSituation(yes)) << yes;
    for (const char* no : {"https://schule.example/?s=abc", "https://schule.example/#as=abc", "https://schule.example/#s",
                           "https://schule.example/#", ""})
        EXPECT_FALSE(HoldsSituation(no)) << no;
}

} // namespace
} // namespace model
