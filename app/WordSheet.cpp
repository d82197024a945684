// SPDX-License-Identifier: MIT
#include "app/WordSheet.h"

#include "core/GameRound.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Lays out and paints a word list's printed sheets page by page. The class's paint methods fix the
// column widths and fill a Document with two callbacks, one that measures an entry and one that
// draws it. PaintDocument measures every entry, lets PageStarts choose the page breaks, then draws
// the heading, entries and foot of the pages asked for. Lengths are in device units, converted
// from millimetres or taken from font metrics made for that device, so measuring and drawing must
// use the same device, fonts and widths.
constexpr qreal TitlePoints = 18;
constexpr qreal KindPoints = 13;
constexpr qreal BodyPoints = 11;
constexpr qreal LetterPoints = 14;
constexpr qreal FootPoints = 9;
constexpr qreal EntryGapMm = 4;
constexpr qreal BoxMm = 8;
constexpr qreal PenMm = 0.3;

// The project's sans serif: "Arial" is Liberation Sans on a Debian desktop, as in the game.
QFont SheetFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// An inch is 25.4 mm, so at 600 dpi a length of 8 mm is 8 * 600 / 25.4, about 189 units. The
// vertical resolution serves for horizontal lengths too.
qreal Mm(const QPaintDevice& device, qreal mm) { return mm * device.logicalDpiY() / 25.4; }

// The metrics are made for the target device; without it they would be in screen units and the
// layout would not match the page.
qreal LineHeight(const QFont& font, QPaintDevice& device) { return QFontMetricsF(font, &device).height(); }

// A text in lines of at most `width`: broken between words, and inside a word only where one
// word is longer than a line.
class Paragraph {
public:
    Paragraph(const QString& text, const QFont& font, QPaintDevice& device, qreal width)
        : Layout(text, font, &device)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        Layout.setTextOption(option);
        Layout.beginLayout();
        // Height is both the sum of the lines so far and the top of the next one. The width has to
        // be set before the height is read, because setting it is what fills the line with text.
        for (QTextLine line = Layout.createLine(); line.isValid(); line = Layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, Height));
            Height += line.height();
        }
        Layout.endLayout();
    }

    qreal TotalHeight() const { return Height; }
    void Draw(QPainter& painter, QPointF at) const { Layout.draw(&painter, at); }

private:
    QTextLayout Layout;
    qreal Height = 0;
};

// A document: a heading on the first page, then entries one under another, each whole on one
// page, and a foot with the page number on every page.
struct Document {
    QString Title;
    QString Kind;
    bool NameLine = false;
    int Count = 0;
    // The room the entry takes, without the gap below it. Pages are broken on this value alone, so
    // it has to cover everything Draw paints for the same entry.
    std::function<qreal(int entry)> Height;
    std::function<void(QPainter& painter, int entry, qreal top)> Draw;
};

// Offsets from the top of page 1, in device units. Height includes the 6 mm left free below the
// rule and is where the first entry starts.
struct Heading {
    qreal TitleHeight;
    qreal KindTop;
    qreal KindHeight;
    qreal RuleTop;
    qreal Height;
};

// Both DrawHeading and PaintDocument take their figures from here, so the space kept free on page
// 1 matches what is drawn there.
Heading HeadingOf(QPaintDevice& device)
{
    Heading heading{};
    heading.TitleHeight = LineHeight(SheetFont(TitlePoints, true), device);
    heading.KindTop = heading.TitleHeight + Mm(device, 1);
    heading.KindHeight = LineHeight(SheetFont(KindPoints), device);
    heading.RuleTop = heading.KindTop + heading.KindHeight + Mm(device, 3);
    heading.Height = heading.RuleTop + Mm(device, 6);
    return heading;
}

// The width is given in millimetres so that lines look equally thick at any resolution: 0.3 mm is
// about 7 units at 600 dpi.
QPen SheetPen(const QPaintDevice& device) { return {Qt::black, Mm(device, PenMm)}; }

// The title, the document's name and, on a worksheet, a line for the pupil's name beside it.
void DrawHeading(QPainter& painter, QPaintDevice& device, const Document& document)
{
    const Heading heading = HeadingOf(device);
    const qreal width = device.width();
    const QFont titleFont = SheetFont(TitlePoints, true);
    painter.setFont(titleFont);
    painter.drawText(QRectF(0, 0, width, heading.TitleHeight), Qt::AlignLeft | Qt::AlignTop,
                     QFontMetricsF(titleFont, &device).elidedText(document.Title, Qt::ElideMiddle, width));
    const QFont kindFont = SheetFont(KindPoints);
    painter.setFont(kindFont);
    painter.drawText(QRectF(0, heading.KindTop, width / 2, heading.KindHeight), Qt::AlignLeft | Qt::AlignTop,
                     document.Kind);
    painter.setPen(SheetPen(device));
    if (document.NameLine) {
        const QString name = WordSheet::tr("Name:");
        const QFontMetricsF metrics(kindFont, &device);
        const qreal left = width * 0.45;
        painter.drawText(QRectF(left, heading.KindTop, width - left, heading.KindHeight),
                         Qt::AlignLeft | Qt::AlignTop, name);
        // Text aligned to the top has its baseline one ascent below KindTop; the writing line runs
        // 0.8 mm under that, from just after the label to the right edge.
        const qreal baseline = heading.KindTop + metrics.ascent() + Mm(device, 0.8);
        painter.drawLine(QPointF(left + metrics.horizontalAdvance(name) + Mm(device, 2), baseline),
                         QPointF(width, baseline));
    }
    painter.drawLine(QPointF(0, heading.RuleTop), QPointF(width, heading.RuleTop));
}

// Used to place the foot and also to keep entries clear of it in PaintDocument.
qreal FootHeight(QPaintDevice& device) { return LineHeight(SheetFont(FootPoints), device); }

// The list and the document at the left, the page number at the right.
void DrawFoot(QPainter& painter, QPaintDevice& device, const Document& document, int page, int pages)
{
    const QFont font = SheetFont(FootPoints);
    painter.setFont(font);
    const qreal width = device.width();
    const QRectF line(0, device.height() - FootHeight(device), width, FootHeight(device));
    const QString number = WordSheet::tr("Page %1 of %2").arg(page).arg(pages);
    const QFontMetricsF metrics(font, &device);
    // The page number and 5 mm before it are set aside first, so a long title is shortened instead
    // of running into the number.
    const qreal room = width - metrics.horizontalAdvance(number) - Mm(device, 5);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop,
                     metrics.elidedText(document.Title + QStringLiteral(" \u2014 ") + document.Kind,
                                        Qt::ElideMiddle, room));
    painter.drawText(line, Qt::AlignRight | Qt::AlignTop, number);
}

// The first entry of each page: an entry that does not fit below the last goes to the next page.
std::vector<int> PageStarts(const std::vector<qreal>& heights, qreal firstTop, qreal bottom, qreal gap)
{
    // Starts with entry 0, so even an empty list has one page, with its heading and foot.
    std::vector<int> starts{0};
    qreal top = firstTop;
    for (int i = 0; i < int(heights.size()); ++i) {
        // An entry taller than a page (none is) would stay on the page it starts, cut at its foot.
        if (top + heights[size_t(i)] > bottom && i > starts.back()) {
            starts.push_back(i);
            top = 0;
        }
        top += heights[size_t(i)] + gap;
    }
    return starts;
}

// All entries are measured even when the span asks for one page, because the breaks and the total
// in "Page 2 of 5" depend on the whole document. False comes back when the painter cannot begin on
// the device or fails to end.
bool PaintDocument(QPagedPaintDevice& device, const Document& document, PageSpan span)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    std::vector<qreal> heights(size_t(document.Count));
    for (int i = 0; i < document.Count; ++i)
        heights[size_t(i)] = document.Height(i);
    const qreal gap = Mm(device, EntryGapMm);
    const qreal headingHeight = HeadingOf(device).Height;
    const std::vector<int> starts = PageStarts(heights, headingHeight,
                                               device.height() - FootHeight(device) - gap, gap);
    const int pages = int(starts.size());
    const int first = std::max(span.First, 1);
    // The default Last of INT_MAX comes down to the real page count here. A span wholly past the
    // end leaves the loop without a turn, so no page content is drawn.
    const int last = std::min(span.Last, pages);
    for (int page = first; page <= last; ++page) {
        // Beginning the painter already provides the first page; a call before it would put out a
        // blank one.
        if (page > first)
            device.newPage();
        // This position has to advance just as it does in PageStarts: from the heading's height on
        // page 1, from 0 on later pages, and by height plus gap after each entry. Otherwise
        // entries would run into the foot.
        qreal top = 0;
        if (page == 1) {
            DrawHeading(painter, device, document);
            top = headingHeight;
        }
        // Pages count from 1 and starts from 0, so starts[page] is the next page's first entry.
        // With starts {0, 12, 25} and 30 entries, page 2 draws 12 to 24 and page 3 draws 25 to 29.
        const int end = page < pages ? starts[size_t(page)] : document.Count;
        for (int i = starts[size_t(page - 1)]; i < end; ++i) {
            // DrawHeading sets this pen on page 1 only; a span that begins later would otherwise
            // draw its boxes with the painter's default pen.
            painter.setPen(SheetPen(device));
            document.Draw(painter, i, top);
            top += heights[size_t(i)] + gap;
        }
        DrawFoot(painter, device, document, page, pages);
    }
    return painter.end();
}

// One cell for each character of the word: a box for a letter a key guesses, filled in on the
// answer key; what no key guesses (a space, a hyphen, a digit) is shown as it is, unboxed.
void DrawLetterBoxes(QPainter& painter, const QPaintDevice& device, const QString& word, bool accents,
                     bool answers, QPointF at)
{
    const qreal box = Mm(device, BoxMm);
    painter.setFont(SheetFont(LetterPoints));
    for (int i = 0; i < int(word.size()); ++i) {
        const QChar letter = GameRound::BoardLetter(word[i]);
        const QRectF cell(at.x() + i * box, at.y(), box, box);
        // An empty set of keys means the character cannot be guessed. For "T-SHIRT" the worksheet
        // shows six empty boxes and a bare hyphen in the second cell, 8 mm from the left; the
        // answer key fills in the six letters as well.
        const bool guessed = !GameRound::KeysFor(letter, accents).isEmpty();
        if (guessed)
            painter.drawRect(cell);
        if (!guessed || answers)
            painter.drawText(cell, Qt::AlignCenter, QString(letter));
    }
}

} // namespace

WordSheet::WordSheet(QString title, std::vector<SheetWord> words, bool accents)
    : Title(std::move(title)), Words(std::move(words)), Accents(accents)
{
}

bool WordSheet::Paint(Sheet sheet, QPagedPaintDevice& device, PageSpan span) const
{
    switch (sheet) {
    case Sheet::WordList: return PaintWordList(device, span);
    case Sheet::Worksheet: return PaintWorksheet(device, span);
    case Sheet::AnswerKey: return PaintAnswerKey(device, span);
    }
    // Reached only by a value outside the enumerators. As the switch has no default label, a
    // compiler can warn when a new sheet is not handled.
    return false;
}

QString WordSheet::SheetName(Sheet sheet)
{
    switch (sheet) {
    case Sheet::WordList: return tr("Word List");
    case Sheet::Worksheet: return tr("Worksheet");
    case Sheet::AnswerKey: return tr("Answer Key");
    }
    return {};
}

bool WordSheet::PaintWordList(QPagedPaintDevice& device, PageSpan span) const
{
    const QFont wordFont = SheetFont(BodyPoints, true);
    const QFont textFont = SheetFont(BodyPoints);
    const QFontMetricsF wordMetrics(wordFont, &device);
    qreal widest = 0;
    for (const SheetWord& word : Words)
        widest = std::max(widest, wordMetrics.horizontalAdvance(word.Word));
    // The word column fits the widest word plus 6 mm but takes at most a third of the page. At 600
    // dpi on 4200 units, a widest word of 1000 gives about 1142; one of 1500 is held to 1400 and
    // shortened when drawn.
    const qreal column = std::min(widest + Mm(device, 6), device.width() / 3.0);
    const qreal textWidth = device.width() - column;
    const qreal lineHeight = wordMetrics.height();
    Document document{Title, SheetName(Sheet::WordList), false, int(Words.size()), {}, {}};
    // Both callbacks capture locals by reference, so the document must be painted before this
    // method returns. The word's own line is the least height, which keeps room for it when the
    // definition is shorter.
    document.Height = [&](int entry) {
        return std::max(
            lineHeight,
            Paragraph(Words[size_t(entry)].Definition, textFont, device, textWidth).TotalHeight());
    };
    document.Draw = [&](QPainter& painter, int entry, qreal top) {
        painter.setFont(wordFont);
        painter.drawText(QRectF(0, top, column - Mm(device, 2), lineHeight), Qt::AlignLeft | Qt::AlignTop,
                         wordMetrics.elidedText(Words[size_t(entry)].Word, Qt::ElideRight,
                                                column - Mm(device, 2)));
        Paragraph(Words[size_t(entry)].Definition, textFont, device, textWidth)
            .Draw(painter, QPointF(column, top));
    };
    return PaintDocument(device, document, span);
}

bool WordSheet::PaintWorksheet(QPagedPaintDevice& device, PageSpan span) const
{
    return PaintClues(device, span, false);
}

bool WordSheet::PaintAnswerKey(QPagedPaintDevice& device, PageSpan span) const
{
    return PaintClues(device, span, true);
}

// The worksheet and its answer key: the same numbered clues and boxes, so the numbers agree.
bool WordSheet::PaintClues(QPagedPaintDevice& device, PageSpan span, bool answers) const
{
    const QFont textFont = SheetFont(BodyPoints);
    const QFontMetricsF metrics(textFont, &device);
    // Sized for the highest number, such as "120." in a list of 120 words, plus 3 mm; the numbers
    // are right-aligned so that their points line up.
    const qreal column = metrics.horizontalAdvance(QString::number(Words.size()) + QLatin1Char('.')) +
                         Mm(device, 3);
    const qreal textWidth = device.width() - column;
    const qreal boxTop = Mm(device, 2);
    const qreal box = Mm(device, BoxMm);
    // Measuring and drawing both get their text here, so the height reserved is that of the clue
    // printed.
    const auto clue = [this](int entry) {
        const SheetWord& word = Words[size_t(entry)];
        return GameRound::HintText(word.Word, word.Definition, Accents);
    };
    Document document{
        Title, SheetName(answers ? Sheet::AnswerKey : Sheet::Worksheet), !answers, int(Words.size()), {}, {}};
    document.Height = [&](int entry) {
        // The same sum for both sheets, whether or not letters are filled in, so the worksheet and
        // its key break pages at the same entries. Draw places the boxes by the same terms: clue
        // text, 2 mm, then the 8 mm row.
        return Paragraph(clue(entry), textFont, device, textWidth).TotalHeight() + boxTop + box;
    };
    document.Draw = [&](QPainter& painter, int entry, qreal top) {
        painter.setFont(textFont);
        painter.drawText(QRectF(0, top, column - Mm(device, 2), metrics.height()),
                         Qt::AlignRight | Qt::AlignTop, QString::number(entry + 1) + QLatin1Char('.'));
        const Paragraph text(clue(entry), textFont, device, textWidth);
        text.Draw(painter, QPointF(column, top));
        DrawLetterBoxes(painter, device, Words[size_t(entry)].Word, Accents, answers,
                        QPointF(column, top + text.TotalHeight() + boxTop));
    };
    return PaintDocument(device, document, span);
}
