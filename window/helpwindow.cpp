#include "helpwindow.h"

#include "controltable.h"
#include "legend.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("THelp", text); }

QString Cell(const QString& text) { return QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>"); }

QString Row(std::initializer_list<QString> cells)
{
    QString row = QStringLiteral("<tr>");
    for (const QString& c : cells) row += Cell(c);
    return row + QStringLiteral("</tr>");
}

QString Heading(const QString& text) { return QStringLiteral("<h3>") + text.toHtmlEscaped() + QStringLiteral("</h3>"); }
QString Paragraph(const QString& text) { return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"); }
QString Table(const QString& rows)
{
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">") + rows + QStringLiteral("</table>");
}

// Every control with a description: its name, what it does, its key.
QString Controls()
{
    QString rows = Row({QCoreApplication::translate("THelp", "Bedienelement"), QCoreApplication::translate("THelp", "was es tut"), QCoreApplication::translate("THelp", "Taste")});
    for (const model::TControlDesign& c : model::ControlTable()) {
        if (!c.Description) continue;
        const char* name = c.AccessibleName ? c.AccessibleName : c.Caption;
        const QString key = c.Key.empty() ? QString()
                                          : QKeySequence(QString::fromLatin1(c.Key.data(), qsizetype(c.Key.size())))
                                                .toString(QKeySequence::NativeText);
        rows += Row({QCoreApplication::translate("TMovePlate", name), QCoreApplication::translate("TMovePlate", c.Description), key});
    }
    return Table(rows);
}

// The displays as the legend has them, in the order in which one wins over another.
QString Colours()
{
    struct TShown {
        model::TDisplayBoxes Boxes;
        model::TFieldView View;
    };
    const TShown shown[] = {
        {{.Distanz = true}, model::TFieldView::Designed},  {{.ProdKost = true}, model::TFieldView::Designed},
        {{.BidPrice = true}, model::TFieldView::Designed}, {{.Umsatz = true}, model::TFieldView::Designed},
        {{}, model::TFieldView::LandPrice},
    };
    QString rows;
    for (const TShown& s : shown) {
        model::TFrameControls f;
        f.Boxes = s.Boxes;
        f.Boxes.NutzSto = false;
        f.Options.View = s.View;
        const model::TLegend legend = model::Legend(f, model::TControls::Designed());
        rows += Row({QCoreApplication::translate("TLegend", legend.Scale->Title),
                     QCoreApplication::translate("TLegend", legend.Scale->Note)});
    }
    model::TFrameControls affordable;
    affordable.Options.View = model::TFieldView::Affordable;
    affordable.Boxes.NutzSto = true;
    model::TControls showG = model::TControls::Designed();
    showG.Ticked[size_t(model::TCheckBoxId::cb_showG)] = true;
    for (const model::TLegendItem& item : model::Legend(affordable, showG).Items)
        rows += Row({QString(), QCoreApplication::translate("TLegend", item.Text)});
    return Table(rows);
}

QString Keys()
{
    QString rows = Row({QCoreApplication::translate("THelp", "Taste"), QCoreApplication::translate("THelp", "was sie tut")});
    const std::pair<const char*, const char*> keys[] = {
        {"P", QT_TRANSLATE_NOOP("THelp", "Pause, und weiter")},
        {"N", QT_TRANSLATE_NOOP("THelp", "Einzelschritt (in der Pause)")},
        {"M", QT_TRANSLATE_NOOP("THelp", "Märkte bewegen, an und aus")},
        {"Delete", QT_TRANSLATE_NOOP("THelp", "Märkte löschen")},
        {"L", QT_TRANSLATE_NOOP("THelp", "Legende zeigen und verbergen")},
        {"F1", QT_TRANSLATE_NOOP("THelp", "diese Hilfe")},
        {"Ctrl+R", QT_TRANSLATE_NOOP("THelp", "Startwerte: die sieben Schieberegler zurück auf ihre Anfangsstellung")},
        {"Ctrl+S", QT_TRANSLATE_NOOP("THelp", "Setup speichern")},
        {"Ctrl+O", QT_TRANSLATE_NOOP("THelp", "Setup öffnen")},
        {"Ctrl+E", QT_TRANSLATE_NOOP("THelp", "Bild exportieren")},
        {"Ctrl+D", QT_TRANSLATE_NOOP("THelp", "Daten exportieren")},
        {"Tab", QT_TRANSLATE_NOOP("THelp", "zum nächsten Bedienelement (Umschalt+Tab: zum vorigen)")},
        {"Return", QT_TRANSLATE_NOOP("THelp", "auf einem Schieberegler: seinen Wert eintippen (wie ein Doppelklick auf die Zahl daneben)")},
    };
    for (const auto& [key, what] : keys)
        rows += Row({QKeySequence(QString::fromLatin1(key)).toString(QKeySequence::NativeText), Tr(what)});
    rows += Row({QCoreApplication::translate("THelp", "Pfeiltasten, Eingabe, Leertaste"),
                 QCoreApplication::translate("THelp", "auf der Zeichenfläche: das Fadenkreuz bewegen (mit Umschalt um 10 Pixel) und dort einen Markt setzen")});
    return Table(rows);
}

// The model's formulas, as it computes them, against the pictures' and the labels'.
QString Formulas()
{
    QString rows = Row({QCoreApplication::translate("THelp", "Größe"), QCoreApplication::translate("THelp", "wie das Modell rechnet"), QCoreApplication::translate("THelp", "im Bild des Graphen")});
    rows += Row({QCoreApplication::translate("THelp", "Umsatz V"), QStringLiteral("V = q − t · kund / 100 + G"), QStringLiteral("y = q - t * vkund + G")});
    rows += Row({QCoreApplication::translate("THelp", "Produktionskosten C"), QStringLiteral("C = V / 10 + q / 10 + t · trans / 100"),
                 QStringLiteral("f: y = U + q + t * vtrans")});
    rows += Row({QCoreApplication::translate("THelp", "Bid-Preis"), QStringLiteral("V − C − G"), QStringLiteral("Preis P = V - C - G")});
    rows += Row({QCoreApplication::translate("THelp", "Bodenpreis P"), QStringLiteral("P = mp / (t · pt / 10 + 0,01)"), QStringLiteral("f: y = mp / (t * vpt)")});
    QString bars = Row({QCoreApplication::translate("THelp", "Schieberegler"), QCoreApplication::translate("THelp", "Anzeige"), QCoreApplication::translate("THelp", "im Modell")});
    bars += Row({QCoreApplication::translate("THelp", "Betriebsgröße q"), QCoreApplication::translate("THelp", "die Stellung"), QCoreApplication::translate("THelp", "q = die Stellung")});
    bars += Row({QCoreApplication::translate("THelp", "Transp-Kost-Ahb. vtrans"), QCoreApplication::translate("THelp", "die Stellung / 10"), QCoreApplication::translate("THelp", "trans = die Stellung; die Kosten steigen um trans / 100 = vtrans / 10 pro Pixel")});
    bars += Row({QCoreApplication::translate("THelp", "Kundensensibilität vkund"), QCoreApplication::translate("THelp", "die Stellung / 10"), QCoreApplication::translate("THelp", "kund = die Stellung; der Umsatz fällt um kund / 100 = vkund / 10 pro Pixel")});
    bars += Row({QCoreApplication::translate("THelp", "Gewinn G"), QCoreApplication::translate("THelp", "die Stellung"), QCoreApplication::translate("THelp", "G = die Stellung")});
    bars += Row({QCoreApplication::translate("THelp", "Maximalpreis (mp)"), QCoreApplication::translate("THelp", "die Stellung"), QCoreApplication::translate("THelp", "mp = die Stellung; am Markt ist P = 100 · mp")});
    bars += Row({QCoreApplication::translate("THelp", "Preisabnahme (vpt)"), QCoreApplication::translate("THelp", "die Stellung / 10"), QCoreApplication::translate("THelp", "pt = die Stellung; im Nenner steht t · pt / 10 = t · vpt")});
    return Table(rows) + Paragraph(QCoreApplication::translate("THelp", "t ist die Entfernung der Zelle zum nächsten Markt in Pixeln, höchstens 1000 (ohne Markt 1000). "
                                      "Jeder Wert wird auf eine ganze Zahl gerundet, eine Hälfte zur geraden Zahl; V wird gerundet, "
                                      "bevor C es verwendet. Beispiel bei den Startwerten, 24 Pixel vom Markt: V = 65, C = 24, "
                                      "Bid-Preis 31, Bodenpreis 35.")) +
           Paragraph(QCoreApplication::translate("THelp", "Die Bilder der Graphen schreiben die Formeln verkürzt: Ihr vkund und vtrans sind ein Zehntel des "
                        "angezeigten Werts pro Pixel, die Kosten teilen U + q (U ist der Umsatz V) durch 10, und „Preis P“ im "
                        "dritten Bild ist der Bid-Preis, nicht der Bodenpreis. Die Umsatzkurve zeigt V / 2. Der Bodenpreis "
                        "addiert 0,01 zum Nenner, damit er am Markt endlich bleibt.")) +
           Table(bars) +
           Paragraph(QCoreApplication::translate("THelp", "Gelbe Zellen: Bid-Preis gleich Bodenpreis, nach dem Runden. Die Graphen zeigen 21 Zellen der Zeile "
                        "des ersten Markts, vom Markt zur Mitte des Felds hin, 6 Pixel auseinander."));
}

} // namespace

QString HelpHtml()
{
    return QStringLiteral("<html><body>") + Heading(QCoreApplication::translate("THelp", "Städtisches Flächennutzungsmodell – Hilfe")) +
           Paragraph(QCoreApplication::translate("THelp", "Mit der linken Maustaste in die Zeichenfläche klicken setzt einen Markt. Jede Zelle sucht den "
                        "nächsten Markt und berechnet aus der Entfernung Umsatz, Produktionskosten, Bid-Preis und Bodenpreis. "
                        "Die rechte Maustaste öffnet ein Menü mit Setups, Exporten und der Ansicht.")) +
           Heading(QCoreApplication::translate("THelp", "Bedienelemente")) + Controls() + Heading(QCoreApplication::translate("THelp", "Farben")) +
           Paragraph(QCoreApplication::translate("THelp", "Es zeigt immer nur eine Anzeige ihre Farben: „Distanzen anzeigen“ vor den Produktionskosten, diese "
                        "vor dem Bid-Preis und dieser vor dem Umsatz. Eine Anzeige der Ansicht (Bodenpreis, bezahlbare Zone) "
                        "geht allen vor; die gelben Zellen liegen über jeder Anzeige.")) +
           Colours() + Heading(QCoreApplication::translate("THelp", "Tasten")) + Keys() + Heading(QCoreApplication::translate("THelp", "Formeln")) + Formulas() +
           QStringLiteral("</body></html>");
}

THelpWindow::THelpWindow(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Hilfe"));
    setModal(false);
    resize(640, 560);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HilfeText"));
    text_->setAccessibleName(tr("Hilfe"));
    text_->setAccessibleDescription(tr("Die Bedienelemente, die Farben, die Tasten und die Formeln des Modells; Escape schließt die Hilfe."));
    text_->setOpenLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
}

void THelpWindow::ShowHelp()
{
    setWindowTitle(tr("Hilfe"));
    text_->setHtml(HelpHtml());
    show();
    raise();
    activateWindow();
}

QString THelpWindow::Html() const { return text_->toHtml(); }

void THelpWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (parentWidget()) parentWidget()->activateWindow();
}
