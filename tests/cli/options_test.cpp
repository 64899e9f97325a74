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
    TCommandLine{{"--headless", "--zoom", "2"}, "--zoom gilt nur im Fenster"}));

TEST(Options, FileNamesKeepTheirBytes)
{
    const QByteArray latin1 = "Stra\xDF" "e.png", broken = "\xFF\xFE.csv";
    const TOptions o = ParseOptions({"--headless", "--png=" + latin1, "--csv", broken, "--setup", "-"});
    EXPECT_EQ(o.Png.Bytes(), latin1);
    EXPECT_EQ(o.Csv.Bytes(), broken);
    EXPECT_EQ(o.Csv.Shown(), QStringLiteral("\\xFF\\xFE.csv"));
    EXPECT_EQ(TFileName(QByteArray("Stra\xC3\x9F" "e/\xDF")).Shown(), QStringLiteral("Straße/\\xDF"));
    EXPECT_EQ(o.Setup.Bytes(), "-") << "a file of that name: only outputs can go to standard output";
}

} // namespace
