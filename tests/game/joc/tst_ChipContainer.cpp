/*
 * Checks how an amount becomes a stack of chips: which chips are drawn, where they lie and what
 * the label says. Most tests put a ChipContainer into a fresh scene, set an amount and read back
 * its chips, their values and its label. The amount is split greedily from the largest chip down
 * and at most 20 chips are drawn, but the sum and the label keep the full amount. The scene owns
 * the stacks added to it and is deleted after each test.
 */
#include "game/joc/ChipContainer.h"
#include "util/ArtPiece.h"

#include <QGraphicsScene>
#include <QtTest>

// Stacks drawn from the chip art by amount.
class tst_ChipContainer : public QObject {
    Q_OBJECT
    QGraphicsScene *_scene = nullptr;

    // Walks the whole subtree, because the chips are not direct children of the stack. Counting
    // what is really in the tree shows chips left over from an earlier drawing, which the stack's
    // own lists might not.
    static int artUnder(QGraphicsItem *item) {
        int n = 0;
        for (QGraphicsItem *child : item->childItems())
            n += (child->toGraphicsObject() && qobject_cast<ArtPiece *>(child->toGraphicsObject())) +
                 artUnder(child);
        return n;
    }

    ChipContainer *stackOf(qint64 amount) {
        auto *stack = new ChipContainer;
        // The stack enters the scene before it gets its value, so the amount is drawn at once; the
        // other order has its own test, valueBeforeDisplay. The scene then deletes the stack in
        // cleanup.
        _scene->addItem(stack);
        stack->setValue(amount);
        return stack;
    }

private slots:
    void init() { _scene = new QGraphicsScene; }
    void cleanup() { delete _scene; }

    void drawing_data() {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<QString>("label");
        QTest::newRow("0") << 0LL << QList<int>{} << "";
        QTest::newRow("5") << 5LL << QList<int>{5} << "5";
        QTest::newRow("60") << 60LL << QList<int>{50, 10} << "60";
        // The greedy split takes 50, four times 10, 5 and four times 1, which is ten chips.
        QTest::newRow("99") << 99LL << QList<int>{50, 10, 10, 10, 10, 5, 1, 1, 1, 1} << "99";
        QTest::newRow("1234") << 1234LL << QList<int>{1000, 100, 100, 10, 10, 10, 1, 1, 1, 1} << "1.234";
        QTest::newRow("2500") << 2500LL << QList<int>{1000, 1000, 500} << "2.500";
        // Nine chips of 1000000 and five for each of the six other digits make 39. The 20 drawn
        // are the largest ones and end at the first 5000.
        QTest::newRow("9999999: first 20 of 39")
            << 9999999LL << QList<int>{1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000,
                                       1000000, 1000000, 500000,  100000,  100000,  100000,  100000,
                                       50000,   10000,   10000,   10000,   10000,   5000}
            << "9.999.999";
    }
    void drawing() {
        QFETCH(qint64, amount);
        QFETCH(QList<int>, drawn);
        QFETCH(QString, label);
        ChipContainer *stack = stackOf(amount);
        QCOMPARE(stack->getCurrentSum(), amount);
        QCOMPARE(stack->drawnValues(), drawn);
        QCOMPARE(stack->labelText(), label);
        // A wrong count ends the test here, so the loop below cannot read past the end of the
        // chips.
        QCOMPARE(stack->chips().size(), drawn.size());
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            ArtPiece *chip = stack->chips().at(i);
            QCOMPARE(chip->name(), QStringLiteral("ChipClass"));
            QCOMPARE(chip->currentLabel(), QStringLiteral("c%1").arg(drawn.at(i)));
            QVERIFY(!chip->isPlaying());
            // The chips hang in a holder between them and the stack, hence the two steps up.
            QCOMPARE(chip->parentItem()->parentItem(), stack);
        }
    }

    void greedySplitIsComplete() {
        QCOMPARE(ChipContainer::splitAmount(9999999).size(), 39);
        QCOMPARE(ChipContainer::splitAmount(0).size(), 0);
        // A huge amount only ever makes the chips that are drawn.
        QCOMPARE(ChipContainer::splitAmount(Q_INT64_C(4000000000000), 20).size(), 20);
    }

    // Fewer than six chips: one column, largest at the bottom, 4 px a chip.
    // Six or more: even indexes in the right column 25 px over, odd in the left.
    void columns() {
        ChipContainer *one = stackOf(2500);
        QList<QPointF> at;
        for (ArtPiece *chip : one->chips())
            at << chip->pos();
        QCOMPARE(at, (QList<QPointF>{{0, 0}, {0, -4}, {0, -8}}));

        ChipContainer *two = stackOf(1234);
        QList<int> right, left;
        for (qsizetype i = 0; i < two->chips().size(); ++i) {
            const QPointF p = two->chips().at(i)->pos();
            // Indexes 0 and 1 share the bottom level and 8 and 9 share level 4, at y = -16.
            // Negative y is upwards in a scene.
            const int inColumn = int(i / 2);
            QCOMPARE(p.y(), -4.0 * inColumn);
            (p.x() == 25 ? right : left) << two->drawnValues().at(i);
            QVERIFY(p.x() == 25 || p.x() == 0);
        }
        QCOMPARE(right, (QList<int>{1000, 100, 10, 1, 1}));
        QCOMPARE(left, (QList<int>{100, 10, 10, 1, 1}));
    }

    void dots_data() {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("text");
        // Zero gives an empty text rather than a 0, so an empty stack shows no label.
        QTest::newRow("0") << 0LL << "";
        QTest::newRow("999") << 999LL << "999";
        QTest::newRow("1000") << 1000LL << "1.000";
        QTest::newRow("1500") << 1500LL << "1.500";
        QTest::newRow("1234567") << 1234567LL << "1.234.567";
        QTest::newRow("100000") << 100000LL << "100.000";
    }
    void dots() {
        QFETCH(qint64, amount);
        QFETCH(QString, text);
        QCOMPARE(ChipContainer::formatAmount(amount), text);
    }

    // A redraw replaces the stack's own chips and nothing else.
    void addSumRedraws() {
        ChipContainer *stack = stackOf(50);
        ChipContainer *other = stackOf(5);
        stack->addSum(60);
        QCOMPARE(stack->getCurrentSum(), 110LL);
        // The new total is split afresh: 110 gives 100 and 10, not the old 50 with 50 and 10 laid
        // on top.
        QCOMPARE(stack->drawnValues(), (QList<int>{100, 10}));
        QCOMPARE(artUnder(stack), 2);
        stack->setValue(0);
        QCOMPARE(artUnder(stack), 0);
        QCOMPARE(stack->labelText(), QString());
        QCOMPARE(other->drawnValues(), QList<int>{5});
    }

    // An amount given before the stack is shown is drawn when it is.
    void valueBeforeDisplay() {
        ChipContainer stack;
        stack.setValue(60);
        QCOMPARE(stack.getCurrentSum(), 60LL);
        _scene->addItem(&stack);
        QCOMPARE(stack.drawnValues(), (QList<int>{50, 10}));
        QCOMPARE(stack.labelText(), QStringLiteral("60"));
        // The stack is a local variable, so it is taken back from the scene that owned it since
        // addItem.
        _scene->removeItem(&stack);
    }
};

// Graphics items need a GUI application, which QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(tst_ChipContainer)
#include "tst_ChipContainer.moc"
