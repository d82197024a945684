// SPDX-License-Identifier: MIT
// Fuzzes the help file parser: any bytes as a UTF-8 help file. The index lists every keyword of
// every topic once, ignoring case, sorted and with each topic that names it once in file order;
// every topic is found by its id; the HTML has one link for each link the text holds.
#include "FuzzScratch.h"

#include "app/HelpFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>

using FuzzScratch::Check;

namespace {

bool KeywordLess(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

void CheckIndex(const HelpFile& help)
{
    const std::vector<HelpIndexEntry> index = help.Index();
    for (size_t i = 0; i < index.size(); ++i) {
        const HelpIndexEntry& entry = index[i];
        Check(!entry.Keyword.isEmpty() && !entry.TopicIds.isEmpty());
        if (i > 0)
            Check(KeywordLess(index[i - 1].Keyword, entry.Keyword));
        for (const QString& id : entry.TopicIds)
            Check(entry.TopicIds.count(id) == 1);
    }
    // Every keyword of every topic is listed with that topic.
    for (const HelpTopic& topic : help.Topics()) {
        for (const QString& keyword : topic.Keywords) {
            Check(!keyword.isEmpty() && keyword == keyword.trimmed() && !keyword.contains(u';'));
            const auto at = std::lower_bound(index.begin(), index.end(), keyword,
                                             [](const HelpIndexEntry& e, const QString& k) {
                                                 return KeywordLess(e.Keyword, k);
                                             });
            Check(at != index.end() && !KeywordLess(keyword, at->Keyword));
            Check(at->TopicIds.contains(topic.Id));
        }
    }
    // And nothing else: each entry is spelt as first met, its ids those of the topics naming it,
    // in the order they first do.
    for (const HelpIndexEntry& entry : index) {
        QString spelling;
        QStringList ids;
        for (const HelpTopic& topic : help.Topics()) {
            for (const QString& keyword : topic.Keywords) {
                if (keyword.compare(entry.Keyword, Qt::CaseInsensitive) != 0)
                    continue;
                if (spelling.isNull())
                    spelling = keyword;
                if (!ids.contains(topic.Id))
                    ids << topic.Id;
            }
        }
        Check(spelling == entry.Keyword && ids == entry.TopicIds);
    }
}

void CheckTopics(const HelpFile& help)
{
    for (const HelpTopic& topic : help.Topics()) {
        const HelpTopic* found = help.Topic(topic.Id);
        Check(found && found->Id == topic.Id);
        const QString page = TopicToHtml(topic);
        Check(page.startsWith(QLatin1String("<h2>")));
        for (const HelpBlock& block : topic.Body) {
            const QString html = TextToHtml(block.Text);
            Check(html.count(QLatin1String("<a href=\"topic:")) == LinksIn(block.Text).size());
            Check(page.contains(html));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const HelpFile help = HelpFile::Parse(text);
    CheckIndex(help);
    CheckTopics(help);
    return 0;
}
