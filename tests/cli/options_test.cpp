// The command line: bounds taken on both sides, file names kept byte for byte,
// and the combinations that cannot give what the window shows refused.
#include "options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QList<QByteArray> Arguments(const std::vector<const char*>& texts)
{
    QList<QByteArray> arguments;
    for (const char* t : texts) arguments << QByteArray(t);
    return arguments;
}

struct TCommandLine {
    std::vector<const char*> Arguments;
    const char* Refused; // a part of the message; empty: taken
};

void PrintTo(const TCommandLine& c, std::ostream* out)
{
    for (const char* a : c.Arguments) *out << '"' << a << "\" ";
}

class CommandLines : public testing::TestWithParam<TCommandLine> {};

TEST_P(CommandLines, AreTakenOrRefusedWithTheReason)
{
    const TCommandLine& c = GetParam();
    try {
        ParseOptions(Arguments(c.Arguments));
        EXPECT_STREQ(c.Refused, "") << "taken";
    } catch (const TOptionsError& error) {
        EXPECT_NE(*c.Refused, '\0') << error.what();
        EXPECT_NE(std::string(error.what()).find(c.Refused), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Options, CommandLines, testing::Values(
    // The drawing area is 825 × 530 pixels.
    TCommandLine{{"--headless", "--market", "0,0", "--market", "824,529"}, ""},
    TCommandLine{{"--headless", "--market", "825,0"}, "--market X: 825 liegt nicht zwischen 0 und 824"},
    TCommandLine{{"--headless", "--market", "-1,0"}, "--market X: -1 liegt nicht zwischen 0 und 824"},
    TCommandLine{{"--headless", "--market", "0,530"}, "--market Y: 530 liegt nicht zwischen 0 und 529"},
    TCommandLine{{"--headless", "--market", "0,-1"}, "--market Y: -1 liegt nicht zwischen 0 und 529"},
    TCommandLine{{"--frame-rate", "0"}, ""},
    TCommandLine{{"--frame-rate=60"}, ""},
    TCommandLine{{"--frame-rate", "61"}, "61 liegt nicht zwischen 0 und 60"},
    // File names.
    TCommandLine{{"--headless", "--png", ""}, "--png: Der Dateiname ist leer."},
    TCommandLine{{"--headless", "--csv="}, "--csv: Der Dateiname ist leer."},
    TCommandLine{{"--headless", "--setup", ""}, "--setup: Der Dateiname ist leer."},
    TCommandLine{{"--headless", "--save-setup", ""}, "--save-setup: Der Dateiname ist leer."},
    TCommandLine{{"--headless", "--png", "-", "--save-setup", "s.json"}, ""},
    TCommandLine{{"--headless", "--png", "-", "--csv", "-"}, "nicht --png und --csv"},
    TCommandLine{{"--headless", "--csv", "-", "--save-setup", "-"}, "nicht --csv und --save-setup"},
    // Pictures and cells only after a frame, as the window shows them.
    TCommandLine{{"--headless", "--frames", "0", "--png", "a.png"}, "--png braucht mindestens ein gerechnetes Bild"},
    TCommandLine{{"--headless", "--frames", "0", "--csv", "a.csv"}, "--csv braucht mindestens ein gerechnetes Bild"},
    TCommandLine{{"--headless", "--frames", "0", "--save-setup", "a.json"}, ""},
    TCommandLine{{"--headless", "--frames", "1", "--png", "a.png"}, ""},
    // The options beside the designed program, and the worksheet.
    TCommandLine{{"--headless", "--show", "land-price", "--show=affordable", "--site-colour", "contrast", "--calm-motion"}, ""},
    TCommandLine{{"--headless", "--show", "Bodenpreis"}, "--show: „Bodenpreis“ ist keiner der Werte designed, land-price, affordable."},
    TCommandLine{{"--headless", "--site-colour", "cyan"}, "--site-colour: „cyan“ ist keiner der Werte yellow, contrast."},
    TCommandLine{{"--headless", "--calm-motion=1"}, "--calm-motion nimmt keinen Wert."},
    TCommandLine{{"--show", "affordable"}, "--show gilt nur ohne Fenster"},
    TCommandLine{{"--headless", "--worksheet", ""}, "--worksheet: Der Dateiname ist leer."},
    TCommandLine{{"--headless", "--frames", "0", "--worksheet", "a.pdf"}, "--worksheet braucht mindestens ein gerechnetes Bild"},
    TCommandLine{{"--headless", "--worksheet", "-", "--csv", "-"}, "nicht --csv und --worksheet"},
    // The zoom steps of the window, for this start.
    TCommandLine{{"--zoom", "2"}, ""},
    TCommandLine{{"--zoom=1.25"}, ""},
    TCommandLine{{"--zoom", "fit"}, ""},
    TCommandLine{{"--zoom", "3"}, "--zoom: „3“ ist keine der Stufen 1, 1.25, 1.5, 2, fit."},
    TCommandLine{{"--zoom", "1,5"}, "--zoom: „1,5“ ist keine der Stufen"},
    TCommandLine{{"--zoom"}, "--zoom braucht einen Wert."},
    TCommandLine{{"--headless", "--zoom", "2"}, "--zoom gilt nur im Fenster"},
    // What is run and written is named once; a second value is refused, not silently taken.
    TCommandLine{{"--headless", "--frames", "2", "--frames=3"}, "--frames ist zweimal angegeben."},
    TCommandLine{{"--headless", "--table", "a.csv", "--table", "b.csv"}, "--table ist zweimal angegeben."},
    TCommandLine{{"--headless", "--worksheet", "a.pdf", "--worksheet", "a.pdf"}, "--worksheet ist zweimal angegeben."},
    TCommandLine{{"--headless", "--sweep", "SB_Gewinn=1:2:1", "--table", "t.csv", "--jobs", "1", "--jobs", "2"}, "--jobs ist zweimal angegeben."},
    TCommandLine{{"--headless", "--sweep", "SB_Gewinn=1:2:1", "--table", "t.csv", "--slice", "1/2", "--slice=2/2"}, "--slice ist zweimal angegeben."},
    TCommandLine{{"--headless", "--png", "a.png", "--png", "b.png"}, "--png ist zweimal angegeben."},
    TCommandLine{{"--headless", "--setup", "a.json", "--setup", "b.json"}, "--setup ist zweimal angegeben."},
    // The web page's address: http or https, a host, no blanks.
    TCommandLine{{"--page-url", "https://schule.example/modell/index.html"}, ""},
    TCommandLine{{"--page-url", " HTTP://schule.example:8080/ "}, ""},
    TCommandLine{{"--page-url", "http://"}, "--page-url: In „http://“ fehlt der Name des Rechners"},
    TCommandLine{{"--page-url", "https:///modell/"}, "fehlt der Name des Rechners"},
    TCommandLine{{"--page-url", "https://schule.example/mein modell/"}, "steht ein Leerzeichen oder Steuerzeichen"},
    TCommandLine{{"--page-url", "https://schule example/"}, "steht ein Leerzeichen oder Steuerzeichen"},
    TCommandLine{{"--page-url", "https://schule.example/\tmodell/"}, "steht ein Leerzeichen oder Steuerzeichen"},
    TCommandLine{{"--page-url", "schule.example"}, "„schule.example“ ist keine Adresse, die mit http:// oder https:// beginnt."},
    TCommandLine{{"--page-url", "ftp://schule.example/"}, "beginnt."},
    TCommandLine{{"--page-url", "https://schule.example:99999/"}, "„https://schule.example:99999/“ ist keine gültige Adresse."},
    // A control character typed into a value is shown as its bytes: the terminal stays as it was.
    TCommandLine{{"--headless", "--frames", "\x1B[2J\a"}, "--frames: „\\x1B[2J\\x07“ ist keine ganze Zahl."}));

TEST(Options, FileNamesKeepTheirBytes)
{
    const QByteArray latin1 = "Stra\xDF" "e.png", broken = "\xFF\xFE.csv";
    const TOptions o = ParseOptions({"--headless", "--png=" + latin1, "--csv", broken, "--setup", "-"});
    EXPECT_EQ(o.Png.Bytes(), latin1);
    EXPECT_EQ(o.Csv.Bytes(), broken);
    EXPECT_EQ(o.Csv.Shown(), QStringLiteral("\\xFF\\xFE.csv"));
    EXPECT_EQ(TFileName(QByteArray("Stra\xC3\x9F" "e/\xDF")).Shown(), QStringLiteral("Straße/\\xDF"));
    // Control characters (ESC, BEL, CR, DEL, a C1 CSI) as their bytes, as bytes that are no UTF-8 are.
    EXPECT_EQ(TFileName(QByteArray("a\x1B[2J\a\r\x7F\xC2\x9B.csv")).Shown(), QStringLiteral("a\\x1B[2J\\x07\\x0D\\x7F\\xC2\\x9B.csv"));
    EXPECT_EQ(o.Setup.Bytes(), "-") << "standard input";
}

} // namespace
