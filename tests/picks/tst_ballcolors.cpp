/*
 * Checks the ball animation and its palette as plain data, with no window: the frame list is
 * compared with one six-step round of colours, status words and pauses, and palette codes 10 to 15
 * with their RGB values.
 */
#include "picks/engine/BallColors.h"

#include <QTest>

using namespace Qt::StringLiterals;
using BallColors::Colors;

class TestBallColors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rounds();
    void palette();
};

void TestBallColors::rounds()
{
    const QList<BallColors::Frame> frames = BallColors::animation();
    // Each row is the one before it turned one place to the right. A further turn of the sixth row
    // gives the first again, so i % 6 finds the row for a frame.
    const QList<Colors> round{
        {12, 14, 11, 10, 15, 13}, {13, 12, 14, 11, 10, 15}, {15, 13, 12, 14, 11, 10},
        {10, 15, 13, 12, 14, 11}, {11, 10, 15, 13, 12, 14}, {14, 11, 10, 15, 13, 12},
    };
    const QStringList status{u"Shuffling"_s, u""_s, u""_s, u"Picking"_s, u""_s, u""_s};
    QCOMPARE(frames.size(), 6 * 6 + 1);
    int paused = 0;
    for (int i = 0; i < frames.size(); ++i) {
        paused += frames[i].pauseMs;
        if (i == frames.size() - 1) {
            QCOMPARE(frames[i].colors, BallColors::Base);
            break;
        }
        QCOMPARE(frames[i].colors, round[i % 6]);
        QCOMPARE(frames[i].status, status[i % 6]);
        // Five pauses a round; the sixth move runs straight into the next round.
        QCOMPARE(frames[i].pauseMs, i % 6 == 5 && i != frames.size() - 2 ? 0 : 100);
    }
    // Six rounds of five pauses make 30, and frame 35 adds one more: 31 * 100 = 3100. The closing
    // frame must therefore add nothing.
    QCOMPARE(paused, 3100);
}

void TestBallColors::palette()
{
    using BallColors::Rgb;
    QCOMPARE(BallColors::paletteColor(10), (Rgb{0, 255, 0}));
    QCOMPARE(BallColors::paletteColor(11), (Rgb{0, 255, 255}));
    QCOMPARE(BallColors::paletteColor(12), (Rgb{255, 0, 0}));
    QCOMPARE(BallColors::paletteColor(13), (Rgb{255, 0, 255}));
    QCOMPARE(BallColors::paletteColor(14), (Rgb{255, 255, 0}));
    QCOMPARE(BallColors::paletteColor(15), (Rgb{255, 255, 255}));
}

QTEST_GUILESS_MAIN(TestBallColors)
#include "tst_ballcolors.moc"
