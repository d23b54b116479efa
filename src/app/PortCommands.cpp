#include "app/MainWindow.h"

#include "link/PortName.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSerialPortInfo>

namespace {

// The devices to offer besides COM1-COM4 (which already stand for /dev/ttyS0-3).
QStringList otherDevices()
{
    QStringList devices;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        const QString device = info.systemLocation();
        bool isComPort = false;
        for (int n = 1; n <= 4; ++n)
            isComPort = isComPort || device == systemPortName(comPortName(n));
        if (!isComPort)
            devices.append(device);
    }
    devices.sort();
    return devices;
}

} // namespace

QString MainWindow::portName() const
{
    return m_portName.isEmpty() ? comPortName(m_portNumber) : m_portName;
}

void MainWindow::choosePortName(const QString &name)
{
    const int number = comPortNumber(name);
    if (number) {
        choosePort(number);
        return;
    }
    m_portName = isVirtualPort(name) ? VirtualPortName : name;
    refreshPortMenu();
}

void MainWindow::refreshPortMenu()
{
    QMenu *menu = m_actions.portMenu;
    // Everything after COM1-COM4 is rebuilt: adapters come and go.
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions.mid(m_actions.ports.size())) {
        m_actions.portGroup->removeAction(action);
        menu->removeAction(action);
        delete action;
    }

    QStringList devices = otherDevices();
    // A stored choice stays visible while its adapter is unplugged.
    if (!m_portName.isEmpty() && !isVirtualPort(m_portName) && !devices.contains(m_portName))
        devices.append(m_portName);
    menu->addSeparator();
    const auto addPort = [&](const QString &caption, const QString &name) {
        QAction *action = menu->addAction(caption);
        action->setCheckable(true);
        m_actions.portGroup->addAction(action);
        action->setChecked(name == m_portName);
        connect(action, &QAction::triggered, this, [this, name] { choosePortName(name); });
    };
    for (const QString &device : devices)
        addPort(device, device);
    addPort(m_virtualRadioCaption, VirtualPortName);
}
