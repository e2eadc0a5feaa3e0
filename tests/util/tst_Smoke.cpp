/*
 * Passes whenever the test program builds and starts.
 */
#include <QtTest>
class tst_Smoke : public QObject { Q_OBJECT private slots: void ok() { QVERIFY(true); } };
QTEST_MAIN(tst_Smoke)
#include "tst_Smoke.moc"
