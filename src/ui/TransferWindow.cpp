#include "ui/TransferWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

constexpr int ClientWidth = 332;
constexpr int ClientHeight = 174;
const QString StatusIndent = QStringLiteral("     ");

} // namespace

TransferWindow::TransferWindow(QWidget *parent)
    : QDialog(parent), m_gauge(new QProgressBar), m_start(new QPushButton), m_stop(new QPushButton(QStringLiteral("取消"))),
      m_close(new QPushButton(QStringLiteral("关闭"))), m_status(new QLabel)
{
    qRegisterMetaType<RunResult>();
    setModal(true);
    setFixedSize(ClientWidth, ClientHeight);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_gauge->setRange(0, ProgressMaximum);
    m_gauge->setValue(0);
    m_gauge->setTextVisible(false);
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
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    layout->addWidget(m_status);

    connect(m_start, &QPushButton::clicked, this, &TransferWindow::start);
    connect(m_stop, &QPushButton::clicked, this, &TransferWindow::stop);
    connect(m_close, &QPushButton::clicked, this, &TransferWindow::reject);
}

TransferWindow::~TransferWindow()
{
    if (m_thread) {
        m_control.cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

void TransferWindow::prepare(const QString &caption, const QString &startText, Job job)
{
    setWindowTitle(caption);
    m_start->setText(startText);
    m_start->setEnabled(true);
    m_gauge->setValue(0);
    m_job = std::move(job);
}

void TransferWindow::setCloseText(const QString &text)
{
    m_close->setText(text);
}

void TransferWindow::setStopText(const QString &text)
{
    m_stop->setText(text);
}

void TransferWindow::setStatusText(const QString &text)
{
    m_status->setText(StatusIndent + text);
}

void TransferWindow::start()
{
    if (m_thread || !m_job)
        return;
    m_start->setEnabled(false);
    m_stop->setEnabled(true);
    m_gauge->setValue(0);
    m_control.cancel = false;
    m_control.progress = [this](int count) {
        QMetaObject::invokeMethod(m_gauge, [gauge = m_gauge, count] { gauge->setValue(count); }, Qt::QueuedConnection);
    };
    m_thread = QThread::create([this] { m_result = m_job(m_control); });
    connect(m_thread, &QThread::finished, this, &TransferWindow::finish, Qt::QueuedConnection);
    m_thread->start();
}

void TransferWindow::stop()
{
    m_control.cancel = true;
}

void TransferWindow::finish()
{
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_stop->setEnabled(false);
    m_start->setEnabled(true);
    m_start->setFocus();
    emit runFinished(m_result);
}

void TransferWindow::reject()
{
    if (!isRunning())
        QDialog::reject();
}

void TransferWindow::closeEvent(QCloseEvent *event)
{
    if (isRunning())
        event->ignore();
    else
        QDialog::closeEvent(event);
}
