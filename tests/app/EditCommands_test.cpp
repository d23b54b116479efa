#include "app/ConfirmDialog.h"
#include "app/MainWindow.h"
#include "model/RadioConfig.h"
#include "ui/ChannelTablePage.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

void addChannel(RadioConfig &c, int n, const QString &freq, const QString &alias = QString())
{
    c.setField(n, RxFreq, freq);
    c.applyNewChannelDefaults(n);
    c.setField(n, Alias, alias);
}

void clickCell(MainWindow &w, int column, int channel)
{
    QTableView *grid = w.channelTablePage()->grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(channel - 1, column)).center());
}

} // namespace

class EditCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void insertAtTheCurrentChannel();
    void insertRefusedWhileChannel199IsInUse();
    void sortFromAnotherPage();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void EditCommandsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<MainWindow>(m_dir->filePath(QStringLiteral("myini.ini")));
    m_window->setExecutableDir(QStringLiteral(KESTRA_BIN_DIR));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    RadioConfig &c = m_window->config();
    addChannel(c, 1, QStringLiteral("439.00000"), QStringLiteral("B"));
    addChannel(c, 2, QStringLiteral("438.00000"), QStringLiteral("A"));
    addChannel(c, 4, QStringLiteral("437.00000"));
}

void EditCommandsTest::cleanup() { m_window.reset(); }

void EditCommandsTest::insertAtTheCurrentChannel()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    clickCell(w, 10, 2);
    // The alias editor over channel 2 goes: another channel is under it now.
    QVERIFY(w.channelTablePage()->aliasEditor()->isVisible());
    w.actions().insertChannel->trigger();
    QVERIFY(!w.channelTablePage()->aliasEditor()->isVisible());
    QVERIFY(c.channel(2).isEmpty());
    QCOMPARE(c.field(3, Alias), QStringLiteral("A"));
    QCOMPARE(c.field(5, RxFreq), QStringLiteral("437.00000"));
    QVERIFY(!w.confirmDialog()->isVisible());
}

void EditCommandsTest::insertRefusedWhileChannel199IsInUse()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    addChannel(c, 199, QStringLiteral("440.00000"));
    clickCell(w, 1, 1);
    w.actions().insertChannel->trigger();
    QVERIFY(w.confirmDialog()->isVisible());
    QCOMPARE(w.confirmDialog()->pendingAction(), int(AcknowledgeAction));
    QCOMPARE(w.confirmDialog()->message(), QStringLiteral("信道199已被占用，无法插入信道。"));
    QCOMPARE(c.field(1, Alias), QStringLiteral("B"));
    QCOMPARE(c.field(199, RxFreq), QStringLiteral("440.00000"));
    w.confirmDialog()->okButton()->click();

    // In the language of the window.
    w.loadLanguage(QStringLiteral("english"));
    w.actions().insertChannel->trigger();
    QCOMPARE(w.confirmDialog()->message(), QStringLiteral("Channel 199 is in use: no channel can be inserted."));
    QCOMPARE(w.actions().insertChannel->text(), QStringLiteral("Insert Channel"));
    w.confirmDialog()->okButton()->click();
}

void EditCommandsTest::sortFromAnotherPage()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    w.pages()->setCurrentIndex(OptionsPageIndex);
    w.actions().sortChannels->trigger();
    QCOMPARE(w.pages()->currentIndex(), int(ChannelTablePageIndex));
    const QStringList sorted{c.field(1, RxFreq), c.field(2, RxFreq), c.field(3, RxFreq), c.field(4, RxFreq)};
    QCOMPARE(sorted, (QStringList{"437.00000", "438.00000", "439.00000", ""}));
}

QTEST_MAIN(EditCommandsTest)
#include "EditCommands_test.moc"
