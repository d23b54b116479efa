/*
 * Builds the dialog that offers a failed run's trace. It shows a message saying where the log was
 * kept, a hidden fixed-width text of the trace revealed by Show, and buttons to copy the trace or
 * save it through a file dialog. The trace bytes are kept as given; they are decoded as UTF-8 for
 * display and the clipboard, and saving writes the bytes themselves.
 */
#include "app/TransferLogView.h"

#include "app/MainWindow.h"
#include "app/TransferLog.h"
#include "file/SafeSave.h"
#include "model/PackText.h"
#include "ui/PackCaptions.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The name the save dialog suggests, in the user's home folder.
const QString SuggestedName = QStringLiteral("kestra-transfer.log");

} // namespace

TransferLogView::TransferLogView(const TransferLog &log, const QByteArray &trace, const QString &keptAt, QWidget *parent)
    : QDialog(parent), m_log(log), m_trace(trace), m_message(new QLabel), m_text(new QPlainTextEdit),
      m_show(new QPushButton(log.text(PackText::ShowLogButton))), m_copy(new QPushButton(log.text(PackText::CopyLogButton))),
      m_save(new QPushButton(log.text(PackText::SaveLogButton))), m_close(new QPushButton(log.window().messageTexts().CloseButtonText))
{
    setWindowTitle(withoutMnemonic(log.text(PackText::TransferLogTitle)));
    // Window-modal: it blocks only the window it opens on and that window's parents.
    setWindowModality(Qt::WindowModal);
    QString message = log.text(PackText::TransferLogOffer);
    // keptAt is empty when the log was not kept, and then no location is shown.
    if (!keptAt.isEmpty())
        message += QStringLiteral("\n%1 %2").arg(log.text(PackText::TransferLogKeptIn), QDir::toNativeSeparators(keptAt));
    m_message->setText(message);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setPlainText(QString::fromUtf8(trace));
    // Hidden at first, so the dialog opens small with only the message and the buttons.
    m_text->hide();

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_show, m_copy, m_save})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    connect(m_show, &QPushButton::clicked, this, [this] {
        m_text->show();
        m_show->setEnabled(false);
        // Showing the text enlarges the dialog to at least 980 by 520; Show is disabled since the
        // text then stays visible.
        resize(qMax(width(), 980), qMax(height(), 520));
    });
    connect(m_copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(QString::fromUtf8(m_trace)); });
    connect(m_save, &QPushButton::clicked, this, &TransferLogView::chooseFile);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

QString TransferLogView::message() const
{
    return m_message->text();
}

void TransferLogView::chooseFile()
{
    const QString filter = QStringLiteral("%1 (*.log *.txt)").arg(m_log.text(PackText::LogFiles));
    const QString path = QFileDialog::getSaveFileName(this, withoutMnemonic(m_save->text()), QDir::home().filePath(SuggestedName), filter);
    // An empty path means the file dialog was cancelled; nothing is written.
    if (!path.isEmpty())
        saveTo(path);
}

bool TransferLogView::saveTo(const QString &path)
{
    const Error error = saveFile(path, m_trace);
    if (error.ok())
        return true;
    // A failure replaces the dialog's message, so the location of a kept log is no longer shown.
    m_message->setText(QStringLiteral("%1 %2").arg(m_log.text(PackText::LogNotSaved), error.text()));
    return false;
}
