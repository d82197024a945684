// SPDX-License-Identifier: MIT
#include "app/HelpFile.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <map>

namespace {

// Turns the text of a help file into topics, a keyword index and HTML. Parse hands the text to a
// Parser, which works line by line and gathers plain lines until something ends the paragraph.
// Links stay in the block text as written; LinksIn and TextToHtml find them later through this one
// pattern, so both agree on what a link is. An id needs at least one character, while the link
// text may be empty.
const QRegularExpression& LinkPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\[\\[([^|\\]]+)\\|([^\\]]*)\\]\\]"));
    return pattern;
}

// Good for one Run, which moves the finished topics out.
class Parser {
public:
    std::vector<HelpTopic> Run(const QString& text)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (QString line : lines) {
            // Strips trailing blanks and the carriage return left by CRLF line ends. A lone "- "
            // therefore becomes "-" and is read as paragraph text, not as an empty bullet.
            while (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char(' ')) ||
                   line.endsWith(QLatin1Char('\t')))
                line.chop(1);
            Take(line);
        }
        // Keeps a last paragraph that no blank line follows.
        EndParagraph();
        return std::move(Topics);
    }

private:
    // Markers count only at the very start of a line: an indented "- " joins the paragraph. A
    // plain line after a bullet starts a new paragraph and does not continue the bullet.
    void Take(const QString& line)
    {
        if (line.startsWith(QLatin1String("@topic "))) {
            StartTopic(line.mid(7).trimmed());
            return;
        }
        if (Topics.empty())
            return; // comments and anything else before the first topic
        // The reference holds for the rest of the call, since only StartTopic adds to Topics.
        HelpTopic& topic = Topics.back();
        // Keywords are accepted only on the line directly after the topic header. Anywhere later,
        // even after one blank line, the same text is body text.
        if (ExpectKeywords && line.startsWith(QLatin1String("@keywords"))) {
            ExpectKeywords = false;
            // Empty parts are dropped: "@keywords rules; ; hints" gives "rules" and "hints".
            for (const QString& keyword : line.mid(9).split(QLatin1Char(';'))) {
                if (!keyword.trimmed().isEmpty())
                    topic.Keywords << keyword.trimmed();
            }
            return;
        }
        ExpectKeywords = false;
        if (line.trimmed().isEmpty()) {
            EndParagraph();
        } else if (line.startsWith(QLatin1String("= "))) {
            EndParagraph();
            topic.Body.push_back({HelpBlock::Kind::Heading, line.mid(2).trimmed()});
        } else if (line.startsWith(QLatin1String("- "))) {
            EndParagraph();
            topic.Body.push_back({HelpBlock::Kind::Bullet, line.mid(2).trimmed()});
        } else {
            Paragraph << line.trimmed();
        }
    }

    // The first space parts id from title: "12 Hint button" gives id "12" and title "Hint button".
    // Without a space the whole header is the id and the title is empty.
    void StartTopic(const QString& header)
    {
        // Has to run before the new topic is added, or the open paragraph would land in the wrong
        // topic.
        EndParagraph();
        const qsizetype space = header.indexOf(QLatin1Char(' '));
        HelpTopic topic;
        topic.Id = space < 0 ? header : header.left(space);
        topic.Title = space < 0 ? QString() : header.mid(space + 1).trimmed();
        Topics.push_back(topic);
        ExpectKeywords = true;
    }

    // Joins the gathered lines with single spaces. With nothing gathered it adds no block, so
    // repeated blank lines do no harm.
    void EndParagraph()
    {
        if (!Paragraph.isEmpty() && !Topics.empty())
            Topics.back().Body.push_back({HelpBlock::Kind::Paragraph, Paragraph.join(QLatin1Char(' '))});
        Paragraph.clear();
    }

    std::vector<HelpTopic> Topics;
    QStringList Paragraph;
    bool ExpectKeywords = false;
};

} // namespace

HelpFile HelpFile::Parse(const QString& text)
{
    HelpFile file;
    file.TopicList = Parser().Run(text);
    return file;
}

// Ids are compared with case, and the first of two equal ids wins. The pointer leads into
// TopicList, so it must not outlive this HelpFile.
const HelpTopic* HelpFile::Topic(const QString& id) const
{
    const auto found = std::find_if(TopicList.begin(), TopicList.end(),
                                    [&id](const HelpTopic& topic) { return topic.Id == id; });
    return found == TopicList.end() ? nullptr : &*found;
}

std::vector<HelpIndexEntry> HelpFile::Index() const
{
    // Keyed by the keyword ignoring case, so each keyword is found in log time rather than by a
    // walk over every entry so far: a large index was quadratic. The map's order is the index's.
    struct KeywordLess {
        bool operator()(const QString& a, const QString& b) const
        {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        }
    };
    struct Entry {
        HelpIndexEntry Listed;
        QSet<QString> Ids; // Listed.TopicIds, for the same reason
    };
    std::map<QString, Entry, KeywordLess> byKeyword;
    for (const HelpTopic& topic : TopicList) {
        for (const QString& keyword : topic.Keywords) {
            // Leaves an existing entry alone. If topic 1 lists "Hints" and topic 2 lists "hints;
            // HINTS", the result is one entry "Hints" with topics 1 and 2.
            const auto [at, added] = byKeyword.try_emplace(keyword);
            Entry& entry = at->second;
            if (added)
                entry.Listed.Keyword = keyword; // the first spelling met
            if (!entry.Ids.contains(topic.Id)) {
                entry.Ids.insert(topic.Id);
                entry.Listed.TopicIds << topic.Id;
            }
        }
    }
    std::vector<HelpIndexEntry> entries;
    entries.reserve(byKeyword.size());
    for (auto& [keyword, entry] : byKeyword)
        entries.push_back(std::move(entry.Listed));
    return entries;
}

QList<HelpLink> LinksIn(const QString& text)
{
    QList<HelpLink> links;
    auto it = LinkPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        links.append({match.captured(1).trimmed(), match.captured(2)});
    }
    return links;
}

// Escapes piece by piece, after the links are found, so the link tags themselves stay intact. done
// is the end of the last link: in "See [[3|the board]] & play" the link spans 4 to 19, and the
// rest is copied from 19.
QString TextToHtml(const QString& text)
{
    QString html;
    qsizetype done = 0;
    auto it = LinkPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        html += text.mid(done, match.capturedStart() - done).toHtmlEscaped();
        // Both values go in with one arg() call, so a "%2" inside an id is not taken for a marker.
        html += QStringLiteral("<a href=\"topic:%1\">%2</a>")
                    .arg(match.captured(1).trimmed().toHtmlEscaped(), match.captured(2).toHtmlEscaped());
        done = match.capturedEnd();
    }
    html += text.mid(done).toHtmlEscaped();
    return html;
}

QString TopicToHtml(const HelpTopic& topic)
{
    QString html = QStringLiteral("<h2>%1</h2>\n").arg(topic.Title.toHtmlEscaped());
    // Neighbouring bullets share one list, opened at the first bullet and closed before the next
    // other block.
    bool inList = false;
    for (const HelpBlock& block : topic.Body) {
        const bool bullet = block.BlockKind == HelpBlock::Kind::Bullet;
        if (bullet && !inList)
            html += QStringLiteral("<ul>\n");
        else if (!bullet && inList)
            html += QStringLiteral("</ul>\n");
        inList = bullet;
        const QString text = TextToHtml(block.Text);
        switch (block.BlockKind) {
        case HelpBlock::Kind::Heading: html += QStringLiteral("<h3>%1</h3>\n").arg(text); break;
        case HelpBlock::Kind::Bullet: html += QStringLiteral("<li>%1</li>\n").arg(text); break;
        case HelpBlock::Kind::Paragraph: html += QStringLiteral("<p>%1</p>\n").arg(text); break;
        }
    }
    // Closes the list of a topic that ends with a bullet.
    if (inList)
        html += QStringLiteral("</ul>\n");
    return html;
}
