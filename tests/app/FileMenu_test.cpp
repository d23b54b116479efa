/*
 * Drives the main window's File menu as a user would: its shortcuts, Save As and the recent-files
 * list. init gives each test an empty temporary directory. Every window a test opens keeps its ini
 * file there, so the recent list survives closing and reopening a window within one test, but
 * never carries over between tests. Before each action that opens a file dialog,
 * answerFileDialogWith queues the path the dialog will return.
 */
#include "app/ConfirmDialog.h"
#include "app/MainWindow.h"
#include "WindowHelpers.h"
#include "file/ChannelFile.h"
#include "model/RadioConfig.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// Reads the recent menu's entries by their tooltips; the Save As test expects these to equal
// recentFiles() in full, in the same order.
QStringList recentEntries(const MainWindow &window)
{
    QStringList entries;
    for (const QAction *a : window.actions().recentMenu->actions())
        entries << a->toolTip();
    return entries;
}

} // namespace

class FileMenuTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void shortcutsFollowDesktopHabits();
    void saveAsWritesTheChosenFileAndRemembersIt();
    void recentFileOpensAsOpenDoes();

private:
    // Every window shares the same ini path in m_dir, so a window reads the settings left by the
    // one before it.
    std::unique_ptr<MainWindow> openWindow()
    {
        auto window = std::make_unique<MainWindow>(m_dir->filePath(QStringLiteral("myini.ini")));
        window->show();
        return window;
    }
    QString file(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void FileMenuTest::init()
{
    // init runs before each test slot, replacing the directory and with it the ini file and the
    // recent list.
    m_dir = std::make_unique<QTemporaryDir>();
    // The dialogs must be Qt's own, which a test can answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void FileMenuTest::shortcutsFollowDesktopHabits()
{
    const auto window = openWindow();
    const MainActions &a = window->actions();
    // Save As, Read and Write use explicit key chords; the others use Qt's standard keys, which
    // differ from platform to platform.
    const std::pair<QAction *, QKeySequence> expected[] = {
        {a.newFile, QKeySequence::New},
        {a.open, QKeySequence::Open},
        {a.save, QKeySequence::Save},
        {a.saveAs, QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        {a.read, QKeySequence(QStringLiteral("Ctrl+Shift+R"))},
        {a.write, QKeySequence(QStringLiteral("Ctrl+Shift+W"))},
    };
    for (const auto &[action, keys] : expected) {
        // A standard key with no binding on this platform would make the comparison below pass on
        // two empty sequences, so an empty expected sequence fails and names the action.
        QVERIFY2(!keys.isEmpty(), qPrintable(action->text()));
        QCOMPARE(action->shortcut(), keys);
    }

    // No key sequence may belong to two actions anywhere in the window.
    QList<QKeySequence> taken;
    for (const QAction *action : window->findChildren<QAction *>()) {
        for (const QKeySequence &keys : action->shortcuts()) {
            QVERIFY2(!taken.contains(keys), qPrintable(keys.toString()));
            taken << keys;
        }
    }
    // Reading and writing the radio take no key the desktop gives a meaning
    // (Ctrl+R reloads, Ctrl+W closes).
    QVERIFY(!QKeySequence::keyBindings(QKeySequence::Close).isEmpty());
    // Tries every StandardKey value below 256; values with no binding give an empty list and pass.
    for (int key = QKeySequence::UnknownKey + 1; key < 256; ++key) {
        const QList<QKeySequence> standard = QKeySequence::keyBindings(QKeySequence::StandardKey(key));
        for (const QAction *radio : {a.read, a.write})
            QVERIFY2(!standard.contains(radio->shortcut()), qPrintable(radio->shortcut().toString()));
    }
}

void FileMenuTest::saveAsWritesTheChosenFileAndRemembersIt()
{
    auto window = openWindow();
    // Channel 5 gets a frequency and its defaults, so the saved file holds content that can be
    // checked after reading it back.
    window->config().setField(5, RxFreq, QStringLiteral("438.50000"));
    window->config().applyNewChannelDefaults(5);

    // Saving twice puts the newer file first in the list.
    for (const char *name : {"first.t06", "second.t06"}) {
        answerFileDialogWith(file(name));
        window->actions().saveAs->trigger();
        QVERIFY(QFile::exists(file(name)));
    }
    QCOMPARE(window->recentFiles(), (QStringList{file("second.t06"), file("first.t06")}));
    QCOMPARE(recentEntries(*window), window->recentFiles());
    QVERIFY(window->actions().recentMenu->isEnabled());

    RadioConfig saved;
    QVERIFY(ChannelFile::open(saved, file("first.t06")).ok());
    QCOMPARE(saved.field(5, RxFreq), QStringLiteral("438.50000"));

    // The first window is destroyed before the second is built; the second shows the same list,
    // read back from the shared ini file.
    window.reset();
    window = openWindow();
    QCOMPARE(window->recentFiles(), (QStringList{file("second.t06"), file("first.t06")}));
}

void FileMenuTest::recentFileOpensAsOpenDoes()
{
    // The files are written with ChannelFile directly, so their content does not depend on the
    // window.
    RadioConfig stored;
    stored.setField(7, RxFreq, QStringLiteral("145.50000"));
    stored.applyNewChannelDefaults(7);
    QVERIFY(ChannelFile::save(stored, file("stored.t06")).ok());
    QVERIFY(ChannelFile::save(stored, file("gone.t06")).ok());
    {
        auto window = openWindow();
        // Opening gone.t06 first leaves stored.t06 at the top of the list, as entry 0.
        for (const char *name : {"gone.t06", "stored.t06"}) {
            answerFileDialogWith(file(name));
            window->actions().open->trigger();
        }
        QCOMPARE(window->recentFiles(), (QStringList{file("stored.t06"), file("gone.t06")}));
    }
    // The file is removed only after the window has closed, so the recent list read by the next
    // window still names it.
    QFile::remove(file("gone.t06"));

    auto window = openWindow();
    // Moving to the DTMF page first shows that opening a recent file brings the channel table
    // forward, as Open does.
    pageControl(*window)->setCurrentIndex(DtmfPageIndex);
    window->actions().recentMenu->actions().at(0)->trigger();
    QCOMPARE(window->config().field(7, RxFreq), QStringLiteral("145.50000"));
    QCOMPARE(pageControl(*window)->currentIndex(), int(ChannelTablePageIndex));

    // A file that is gone is reported and leaves the list.
    window->actions().recentMenu->actions().at(1)->trigger();
    // The missing file is reported in the confirm dialog, and the configuration still holds what
    // the first file loaded.
    QVERIFY(window->confirmDialog()->isVisible());
    QVERIFY2(window->confirmDialog()->message().contains(QStringLiteral("gone.t06")), qPrintable(window->confirmDialog()->message()));
    QCOMPARE(window->recentFiles(), QStringList{file("stored.t06")});
    QCOMPARE(window->config().field(7, RxFreq), QStringLiteral("145.50000"));
}

QTEST_MAIN(FileMenuTest)
#include "FileMenu_test.moc"
