/*
 * Lays out a two-column panel and fills it from one space-separated reply. build makes all the
 * text boxes first, with the values empty, and then posts the request. showStats later matches
 * words to boxes by position: the first eight go to the left rows, those after them to the level
 * counts, and placeLevels stacks the levels that got one. The indexing relies on build having put
 * ROWS entries in each list.
 */
#include "login/StatsWindow.h"

#include "quarlixPoker.h"
#include "util/CustomButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/Util.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
// Language keys of the left labels, in the order of the reply's words: moving a key parts the
// label from its value.
const char *const LeftKeys[StatsWindow::ROWS] = {
    "nick", "rating", "level", "games_played", "games_won", "tournaments_won", "player_since", "country"};
constexpr qreal LeftLabelX = 10;
constexpr qreal LeftValueX = 150;
constexpr qreal RightLabelX = 290;
constexpr qreal RightCountX = 400;
constexpr qreal ColumnWidth = 120;
// The titles stand above the first row, where the hidden news ticker runs.
constexpr qreal TitleY = -32;
constexpr qreal TextInset = 5;
// The date of the Unix epoch; showStats shows "+5 " and the word for years in its place.
const QString UnknownDate = QStringLiteral("01-01-1970");

TextFormat format(bool bold, Qt::Alignment align = Qt::AlignLeft, qreal size = 14) {
    TextFormat f(bold ? Fonts::Bold : Fonts::Regular, size, Qt::black, bold);
    f.align = align;
    return f;
}
} // namespace

StatsWindow::StatsWindow(QGraphicsItem *parent) : SiteScreen(parent) {}

void StatsWindow::build() {
    // Rows 0, 2, 4 and 6 get a grey stripe. They are added before the texts, so as earlier
    // siblings they paint underneath.
    for (int row = 0; row < ROWS; row += 2) {
        auto *stripe = new QGraphicsRectItem(0, row * ROW_HEIGHT, WIDTH, ROW_HEIGHT, this);
        stripe->setPen(Qt::NoPen);
        stripe->setBrush(QColor(0xCC, 0xCC, 0xCC));
    }

    Util::createTextBox(LeftLabelX, TitleY, 260, 26, true, format(true, Qt::AlignLeft, 18), false, this)
        ->setText(Lang::getLang(QStringLiteral("stats")));
    Util::createTextBox(RightLabelX, TitleY, 230, 26, true, format(true, Qt::AlignLeft, 18), false, this)
        ->setText(Lang::getLang(QStringLiteral("players")));

    for (int row = 0; row < ROWS; ++row) {
        const qreal y = row * ROW_HEIGHT + TextInset;
        TextBox *label =
            Util::createTextBox(LeftLabelX, y, LeftValueX - LeftLabelX, 22, true, format(false), false, this);
        label->setText(Lang::getLang(QString::fromLatin1(LeftKeys[row])));
        _labels << label;
        _values << Util::createTextBox(LeftValueX, y, ColumnWidth, 22, true, format(true), false, this);
    }
    for (int level = 1; level <= ROWS; ++level) {
        TextBox *label =
            Util::createTextBox(RightLabelX, 0, ColumnWidth, 22, true, format(false), false, this);
        label->setText(QStringLiteral("Level %1:").arg(level));
        _levelLabels << label;
        _levelCounts << Util::createTextBox(RightCountX, 0, ColumnWidth, 22, true,
                                            format(true, Qt::AlignRight), false, this);
    }
    // Until the reply comes, all eight level labels stand with empty counts, Level 8 on top.
    placeLevels(ROWS);

    _back = new CustomButton(this);
    _back->setSize(100, 30);
    _back->setLabel(Lang::getLang(QStringLiteral("back")));
    _back->setPos(WIDTH - 100 - 10, ROWS * ROW_HEIGHT + 5);
    connect(_back, &CustomButton::clicked, this, [this] {
        // The panel is dropped when it closes, so the button is dealt with before the message goes
        // out, not after.
        _back->disableButton();
        sendGameData(QStringLiteral("closeStatsWindow"));
    });

    loadStats();
}

void StatsWindow::loadStats() {
    sitePost(QStringLiteral("/mobile/get-profile-info"),
             {{QStringLiteral("userName"), quarlixPoker::userName},
              {QStringLiteral("gameName"), QStringLiteral("poker")}},
             true, [this](const QString &reply) { showStats(reply); });
}

void StatsWindow::showStats(const QString &reply) {
    // A call before build finds no boxes and does nothing.
    if (_values.isEmpty()) return;
    // A line end after the last word is not part of it.
    const QStringList words = reply.trimmed().split(QLatin1Char(' '));
    // A short reply fills the rows it has words for and leaves the others as they were. split
    // keeps empty parts, so an empty field still holds its place.
    for (int i = 0; i < ROWS && i < words.size(); ++i) {
        QString value = words.at(i);
        // Only a word that isn't the epoch date gets the row 2 suffix: level "3" is shown as
        // "3/7".
        if (value == UnknownDate)
            value = QStringLiteral("+5 ") + Lang::getLang(QStringLiteral("years"));
        else if (i == 2)
            value += QStringLiteral("/7");
        _values.at(i)->setText(value);
        // Games won above games played: the site counts them apart, so played is the sum.
        if (i == 4) {
            // Played 10 and won 25 rewrites row 3 to 35; played 40 and won 25 leaves it at 40.
            // This waits for row 4 because row 3 got its plain text one pass earlier. A word that
            // isn't a number counts as 0.
            const qint64 played = words.at(3).toInt();
            const qint64 won = words.at(4).toInt();
            if (played < won) _values.at(3)->setText(QString::number(played + won));
        }
    }
    // 13 words give 13 - 8 = 5 counts, 8 or fewer give none, and 20 are capped at 8.
    const int counts = int(qBound<qsizetype>(0, words.size() - ROWS, qsizetype(ROWS)));
    // Levels without a count are cleared, so a shorter second reply leaves no old numbers behind.
    for (int level = 1; level <= ROWS; ++level)
        _levelCounts.at(level - 1)->setText(level <= counts ? words.at(ROWS + level - 1) : QString());
    placeLevels(counts);
}

void StatsWindow::placeLevels(int shown) {
    // With k counts, "Level k:" takes the top row and "Level 1:" the k-th.
    for (int level = 1; level <= ROWS; ++level) {
        const bool visible = level <= shown;
        // With 5 shown, level 5 gets y = 5 and level 1 gets 4 * 30 + 5 = 125. Level 6 would come
        // out at -25, but it is hidden and keeps its old y.
        const qreal y = (shown - level) * ROW_HEIGHT + TextInset;
        for (TextBox *box : {_levelLabels.at(level - 1), _levelCounts.at(level - 1)}) {
            box->setVisible(visible);
            if (visible) box->setY(y);
        }
    }
}
