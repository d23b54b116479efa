/*
 * A modal dialog in which a run is started and watched. Clicks on start and stop become
 * startRequested and stopRequested, and whoever runs the transfer answers with showStarted,
 * showProgress and showFinished. m_running is set by showStarted and cleared by showFinished.
 * While it is set, it stops a second start, the close button, Escape and the window's close.
 * prepare resets the window for the next kind of run, and setFailed turns the gauge red only after
 * a failure.
 */
#include "ui/TransferWindow.h"

#include "link/LinkEngine.h"
#include "ui/PackCaptions.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int ClientWidth = 332;
constexpr int ClientHeight = 174;
const QString StatusIndent = QStringLiteral("     ");
// The gauge of a failed run.
const QColor FailedColour(0xC6, 0x28, 0x28);

} // namespace

TransferWindow::TransferWindow(QWidget *parent)
    : QDialog(parent), m_gauge(new QProgressBar), m_outcome(new QLabel), m_start(new QPushButton),
      m_stop(new QPushButton(QStringLiteral("取消"))), m_close(new QPushButton(QStringLiteral("关闭"))), m_status(new QLabel)
{
    // RunResult is registered as a meta type, so runFinished can carry it through queued
    // connections.
    qRegisterMetaType<RunResult>();
    setModal(true);
    setFixedWidth(ClientWidth);
    setMinimumHeight(ClientHeight);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // showProgress values are expected within 0 to ProgressMaximum.
    m_gauge->setRange(0, ProgressMaximum);
    m_gauge->setValue(0);
    m_gauge->setTextVisible(false);
    m_outcome->setAlignment(Qt::AlignCenter);
    m_outcome->setWordWrap(true);
    // Stop stays disabled until showStarted.
    m_stop->setEnabled(false);
    m_status->setFrameShape(QFrame::StyledPanel);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_close);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_gauge);
    layout->addWidget(m_outcome);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    layout->addWidget(m_status);
    resize(ClientWidth, ClientHeight);

    // A click during a run emits nothing, even though start is disabled then.
    connect(m_start, &QPushButton::clicked, this, [this] {
        if (!m_running)
            emit startRequested();
    });
    connect(m_stop, &QPushButton::clicked, this, &TransferWindow::stopRequested);
    // Close goes through the overridden reject, so it does nothing during a run.
    connect(m_close, &QPushButton::clicked, this, &TransferWindow::reject);
}

void TransferWindow::prepare(const QString &caption, const QString &startText)
{
    setWindowTitle(withoutMnemonic(caption));
    m_start->setText(startText);
    m_start->setEnabled(true);
    m_gauge->setValue(0);
    m_outcome->clear();
    setFailed(false);
}

void TransferWindow::setCloseText(const QString &text) { m_close->setText(text); }

void TransferWindow::setStopText(const QString &text) { m_stop->setText(text); }

void TransferWindow::setStatusText(const QString &text) { m_status->setText(StatusIndent + text); }

QString TransferWindow::outcome() const { return m_outcome->text(); }

void TransferWindow::addOptions(QWidget *options)
{
    m_options = options;
    // The cast relies on the dialog's layout being the QVBoxLayout made in the constructor. The
    // options go directly under the outcome label.
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->insertWidget(column->indexOf(m_outcome) + 1, options);
    // The minimum height grows by the options and one spacing. For example, options 40 high with a
    // spacing of 6 give 174 + 40 + 6 = 220.
    setMinimumHeight(ClientHeight + options->sizeHint().height() + column->spacing());
}

void TransferWindow::showStarted()
{
    m_running = true;
    if (m_options)
        m_options->setEnabled(false);
    m_start->setEnabled(false);
    m_stop->setEnabled(true);
    m_gauge->setValue(0);
    m_outcome->clear();
    setFailed(false);
}

void TransferWindow::showProgress(int count) { m_gauge->setValue(count); }

void TransferWindow::showFinished(const RunResult &result, const QString &outcome)
{
    m_running = false;
    // Success fills the gauge and a cancel empties it; a failure leaves the gauge where the last
    // showProgress put it.
    if (result.ok())
        m_gauge->setValue(m_gauge->maximum());
    else if (result.cancelled())
        m_gauge->setValue(0);
    setFailed(!result.ok() && !result.cancelled());
    m_outcome->setText(outcome);
    m_stop->setEnabled(false);
    if (m_options)
        m_options->setEnabled(true);
    m_start->setEnabled(true);
    m_start->setFocus();
    // Emitted last, so handlers see the outcome text and the enabled start button.
    emit runFinished(result);
}

void TransferWindow::setFailed(bool failed)
{
    if (!failed) {
        m_gauge->setPalette(QPalette()); // the look's own colours again
        return;
    }
    // Only the Highlight role changes, which is the colour of the gauge's filled part.
    QPalette palette = m_gauge->palette();
    palette.setColor(QPalette::Highlight, FailedColour);
    m_gauge->setPalette(palette);
}

void TransferWindow::reject()
{
    // Escape and the close button both come here; both are ignored while a run is on.
    if (!m_running)
        QDialog::reject();
}

void TransferWindow::closeEvent(QCloseEvent *event)
{
    // A close from the window frame is refused while a run is on.
    if (m_running)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
