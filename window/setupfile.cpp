#include "setupfile.h"

#include "controlname.h"
#include "fileerror.h"
#include "safefile.h"
#include "setupcheck.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char FormatName[] = "flaechennutzung-setup";

[[noreturn]] void Fail(const QString& text) { throw TSetupFileError(text.toStdString()); }

QString HexColour(model::TColor c)
{
    return QStringLiteral("#%1%2%3")
        .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Reads the values of one file, naming the file and the place of anything wrong.
class TReader {
public:
    explicit TReader(QString file) : file_(std::move(file)) {}

    [[noreturn]] void Wrong(const QString& what) const { Fail(QStringLiteral("„%1“: %2").arg(file_, what)); }

    QJsonValue Member(const QJsonObject& object, const QString& key, const QString& path) const
    {
        const auto it = object.find(key);
        if (it == object.end()) Wrong(QCoreApplication::translate("TSetupFile", "%1 fehlt.").arg(path));
        return *it;
    }
    QJsonObject Object(const QJsonValue& v, const QString& path) const
    {
        if (!v.isObject()) Wrong(QCoreApplication::translate("TSetupFile", "%1 ist kein Objekt.").arg(path));
        return v.toObject();
    }
    double Number(const QJsonValue& v, const QString& path) const
    {
        if (!v.isDouble()) Wrong(QCoreApplication::translate("TSetupFile", "%1 ist keine Zahl.").arg(path));
        return v.toDouble();
    }
    double Whole(const QJsonValue& v, const QString& path, double low, double high) const
    {
        const double d = Number(v, path);
        if (std::trunc(d) != d) Wrong(QCoreApplication::translate("TSetupFile", "%1 ist keine ganze Zahl.").arg(path));
        if (d < low || d > high) Wrong(QCoreApplication::translate("TSetupFile", "%1 ist %2, erlaubt sind %3 bis %4.").arg(path).arg(d, 0, 'f', 0).arg(low, 0, 'f', 0).arg(high, 0, 'f', 0));
        return d;
    }
    int32_t Int32(const QJsonValue& v, const QString& path) const
    {
        return static_cast<int32_t>(Whole(v, path, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    bool Boolean(const QJsonValue& v, const QString& path) const
    {
        if (!v.isBool()) Wrong(QCoreApplication::translate("TSetupFile", "%1 ist weder true noch false.").arg(path));
        return v.toBool();
    }
    model::TColor Colour(const QJsonValue& v, const QString& path) const
    {
        const QString text = v.toString();
        bool ok = text.size() == 7 && text.startsWith(QLatin1Char('#'));
        const uint rgb = ok ? text.mid(1).toUInt(&ok, 16) : 0;
        if (!v.isString() || !ok) Wrong(QCoreApplication::translate("TSetupFile", "%1 ist keine Farbe der Form #RRGGBB.").arg(path));
        return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    }

    model::TSetup Setup(const QJsonObject& root) const
    {
        model::TSetup setup;
        const QJsonObject bars = Object(Member(root, QStringLiteral("scroll_bars"), QStringLiteral("scroll_bars")),
                                        QStringLiteral("scroll_bars"));
        for (size_t i = 0; i < model::ScrollBarCount; ++i) {
            const QString path = QStringLiteral("scroll_bars.") + ControlName(model::ScrollBarDesigns[i].Name);
            setup.Controls.Positions[i] = Int32(Member(bars, ControlName(model::ScrollBarDesigns[i].Name), path), path);
        }
        const QJsonObject boxes = Object(Member(root, QStringLiteral("check_boxes"), QStringLiteral("check_boxes")),
                                         QStringLiteral("check_boxes"));
        for (size_t i = 0; i < model::CheckBoxCount; ++i) {
            const QString path = QStringLiteral("check_boxes.") + ControlName(model::CheckBoxDesigns[i].Name);
            setup.Controls.Ticked[i] = Boolean(Member(boxes, ControlName(model::CheckBoxDesigns[i].Name), path), path);
        }
        const QJsonValue markets = Member(root, QStringLiteral("markets"), QStringLiteral("markets"));
        if (!markets.isArray()) Wrong(QCoreApplication::translate("TSetupFile", "markets ist keine Liste."));
        const QJsonArray list = markets.toArray();
        if (static_cast<size_t>(list.size()) > model::MaxSetupMarkets)
            Wrong(QCoreApplication::translate("TSetupFile", "Die Datei enthält %1 Märkte, höchstens %2 sind erlaubt.").arg(list.size()).arg(model::MaxSetupMarkets));
        setup.Markets.reserve(static_cast<size_t>(list.size()));
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString at = QStringLiteral("markets[%1]").arg(i);
            const QJsonObject m = Object(list[i], at);
            auto path = [&](const char* key) { return at + QLatin1Char('.') + QString::fromLatin1(key); };
            auto value = [&](const char* key) { return Member(m, QString::fromLatin1(key), path(key)); };
            model::TMarketState state;
            state.X = Int32(value("x"), path("x"));
            state.Y = Int32(value("y"), path("y"));
            state.StepX = Number(value("step_x"), path("step_x"));
            state.StepY = Number(value("step_y"), path("step_y"));
            state.Kind = Int32(value("kind"), path("kind"));
            state.FillColor = Colour(value("colour"), path("colour"));
            setup.Markets.push_back(state);
        }
        setup.RandomState = static_cast<uint32_t>(
            Whole(Member(root, QStringLiteral("random_state"), QStringLiteral("random_state")),
                  QStringLiteral("random_state"), 0, std::numeric_limits<uint32_t>::max()));
        setup.AttractSign = Int32(Member(root, QStringLiteral("attract_sign"), QStringLiteral("attract_sign")),
                                  QStringLiteral("attract_sign"));
        const QJsonObject mouse = Object(Member(root, QStringLiteral("mouse"), QStringLiteral("mouse")), QStringLiteral("mouse"));
        setup.MouseX = Int32(Member(mouse, QStringLiteral("x"), QStringLiteral("mouse.x")), QStringLiteral("mouse.x"));
        setup.MouseY = Int32(Member(mouse, QStringLiteral("y"), QStringLiteral("mouse.y")), QStringLiteral("mouse.y"));
        return setup;
    }

    // What the checks of the model find, in words.
    void Check(const model::TSetup& setup) const
    {
        const std::optional<model::TSetupProblem> p = model::CheckSetup(setup);
        if (!p) return;
        const QString name = QString::fromStdString(p->Name);
        const QString market = QStringLiteral("markets[%1].%2").arg(p->Index).arg(name);
        auto range = [&](const QString& path) {
            Wrong(QCoreApplication::translate("TSetupFile", "%1 ist %2, erlaubt sind %3 bis %4.").arg(path).arg(p->Value, 0, 'g', 17).arg(p->Low, 0, 'g', 17).arg(p->High, 0, 'g', 17));
        };
        switch (p->Kind) {
        case model::TSetupProblemKind::ScrollBarOutOfRange: return range(QStringLiteral("scroll_bars.") + name);
        case model::TSetupProblemKind::DisplayBoxesTogether:
            Wrong(QCoreApplication::translate("TSetupFile", "Von cb_bidPrice, CB_ProdKost und cb_Umsatz darf höchstens eines angekreuzt sein."));
        case model::TSetupProblemKind::TooManyMarkets:
            Wrong(QCoreApplication::translate("TSetupFile", "Die Datei enthält %1 Märkte, höchstens %2 sind erlaubt.").arg(p->Value).arg(p->High));
        case model::TSetupProblemKind::MarketOutOfReach:
        case model::TSetupProblemKind::StepTooLarge: return range(market);
        case model::TSetupProblemKind::UnknownKind: Wrong(QCoreApplication::translate("TSetupFile", "%1 ist %2, erlaubt sind 0, 1 und 2.").arg(market).arg(p->Value));
        case model::TSetupProblemKind::ColourOutOfRange: Wrong(QCoreApplication::translate("TSetupFile", "%1 ist keine Farbe.").arg(market));
        case model::TSetupProblemKind::AttractSignInvalid:
            Wrong(QCoreApplication::translate("TSetupFile", "attract_sign ist %1, erlaubt sind 1 und -1.").arg(p->Value));
        }
    }

private:
    QString file_;
};

} // namespace

QByteArray SetupJson(const model::TSetup& setup)
{
    QJsonObject bars, boxes;
    for (size_t i = 0; i < model::ScrollBarCount; ++i)
        bars.insert(ControlName(model::ScrollBarDesigns[i].Name), setup.Controls.Positions[i]);
    for (size_t i = 0; i < model::CheckBoxCount; ++i)
        boxes.insert(ControlName(model::CheckBoxDesigns[i].Name), setup.Controls.Ticked[i]);
    QJsonArray markets;
    for (const model::TMarketState& m : setup.Markets)
        markets.append(QJsonObject{{QStringLiteral("x"), m.X},
                                   {QStringLiteral("y"), m.Y},
                                   {QStringLiteral("step_x"), m.StepX},
                                   {QStringLiteral("step_y"), m.StepY},
                                   {QStringLiteral("kind"), m.Kind},
                                   {QStringLiteral("colour"), HexColour(m.FillColor)}});
    const QJsonObject root{{QStringLiteral("format"), QString::fromLatin1(FormatName)},
                           {QStringLiteral("version"), SetupFormatVersion},
                           {QStringLiteral("scroll_bars"), bars},
                           {QStringLiteral("check_boxes"), boxes},
                           {QStringLiteral("markets"), markets},
                           {QStringLiteral("random_state"), static_cast<qint64>(setup.RandomState)},
                           {QStringLiteral("attract_sign"), setup.AttractSign},
                           {QStringLiteral("mouse"), QJsonObject{{QStringLiteral("x"), setup.MouseX},
                                                                 {QStringLiteral("y"), setup.MouseY}}}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

model::TSetup SetupFromJson(const QByteArray& json, const QString& name)
{
    const TReader reader(name);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        reader.Wrong(QCoreApplication::translate("TSetupFile", "Das ist keine JSON-Datei (%1, bei Zeichen %2).").arg(error.errorString()).arg(error.offset));
    if (!document.isObject() || document.object().value(QStringLiteral("format")).toString() != QLatin1String(FormatName))
        reader.Wrong(QCoreApplication::translate("TSetupFile", "Das ist keine Setup-Datei dieses Programms."));
    const QJsonObject root = document.object();
    const double version = reader.Number(reader.Member(root, QStringLiteral("version"), QStringLiteral("version")),
                                         QStringLiteral("version"));
    if (version > SetupFormatVersion)
        reader.Wrong(QCoreApplication::translate("TSetupFile", "Die Datei hat das Format der Version %1; dieses Programm liest nur Version %2.")
                         .arg(version)
                         .arg(SetupFormatVersion));
    reader.Whole(root.value(QStringLiteral("version")), QStringLiteral("version"), SetupFormatVersion, SetupFormatVersion);
    const model::TSetup setup = reader.Setup(root);
    reader.Check(setup);
    return setup;
}

void SaveSetup(const model::TSetup& setup, const TFileName& name)
{
    const QString failure = WriteFileSafely(name, SetupJson(setup));
    if (!failure.isEmpty()) Fail(failure);
}

model::TSetup OpenSetup(const TFileName& name)
{
    const QString shown = name.Shown();
    const auto unreadable = [&](int error) {
        Fail(QCoreApplication::translate("TSetupFile", "Die Datei „%1“ kann nicht gelesen werden: %2")
                 .arg(shown, FileErrorReason(error, name, TFileAccess::Read)));
    };
    struct stat info{};
    if (::stat(name.Bytes().constData(), &info) != 0) {
        if (errno == ENOENT) Fail(QCoreApplication::translate("TSetupFile", "Die Datei „%1“ gibt es nicht.").arg(shown));
        unreadable(errno);
    }
    if (!S_ISREG(info.st_mode)) Fail(QCoreApplication::translate("TSetupFile", "„%1“ ist keine gewöhnliche Datei.").arg(shown));
    if (info.st_size > MaxSetupFileSize)
        Fail(QCoreApplication::translate("TSetupFile", "Die Datei „%1“ ist mit %2 Bytes zu groß für ein Setup (höchstens %3).").arg(shown).arg(info.st_size).arg(MaxSetupFileSize));
    // Not blocking: should the name lead to a named pipe by now, opening it does not wait.
    const int fd = ::open(name.Bytes().constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) unreadable(errno);
    QByteArray json;
    char buffer[65536];
    int error = 0;
    while (json.size() <= MaxSetupFileSize) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = errno;
        if (got <= 0) break;
        json.append(buffer, got);
    }
    ::close(fd);
    if (error != 0) unreadable(error);
    if (json.size() > MaxSetupFileSize)
        Fail(QCoreApplication::translate("TSetupFile", "Die Datei „%1“ ist zu groß für ein Setup (höchstens %2 Bytes).").arg(shown).arg(MaxSetupFileSize));
    return SetupFromJson(json, shown);
}
