// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// A help file in the program's own plain-text format (docs/help-format.md): topics with an id
// (a context number or "contents"), a title, index keywords and a body of paragraphs, headings
// and bullet items, with [[id|text]] links between topics.
struct HelpBlock {
    enum class Kind { Paragraph, Heading, Bullet };
    Kind BlockKind = Kind::Paragraph;
    QString Text; // with its [[id|text]] links as written
};

struct HelpTopic {
    QString Id;
    QString Title;
    QStringList Keywords;
    std::vector<HelpBlock> Body;
};

struct HelpIndexEntry {
    QString Keyword;
    QStringList TopicIds; // in the order the topics stand in the file
};

struct HelpLink {
    QString TargetId;
    QString Text;
};

// The most bytes a help file may hold. The program's own is 17 KB; a file far beyond that is no
// help file of ours, and reading, indexing and showing one of 19 MB took a gigabyte and froze the
// viewer.
constexpr qint64 HelpFileLimit = 256 * 1024;

class HelpFile {
public:
    static HelpFile Parse(const QString& text);

    const std::vector<HelpTopic>& Topics() const { return TopicList; }
    // The topic with this id, or nullptr.
    const HelpTopic* Topic(const QString& id) const;
    // Every keyword once (the first spelling met), sorted ignoring case.
    std::vector<HelpIndexEntry> Index() const;

private:
    std::vector<HelpTopic> TopicList;
};

// The links of a paragraph, heading or bullet text.
QList<HelpLink> LinksIn(const QString& text);
// The text as HTML: escaped, with links as <a href="topic:ID">.
QString TextToHtml(const QString& text);
// A whole topic as an HTML page: its title, then its body.
QString TopicToHtml(const HelpTopic& topic);
