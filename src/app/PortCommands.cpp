/*
 * Builds the serial-port part of the options menu and works out which port a transfer uses. The
 * COM1-COM4 actions stay first in the menu. refreshPortMenu rebuilds everything after them from
 * the enumerator, leaving out devices that are the same port as a COM entry, keeping a stored
 * choice whose adapter is unplugged, and putting the virtual radio last. Every entry after
 * COM1-COM4 calls choosePortName. That hands COM names to choosePort, stores any other name in
 * m_portName and refreshes the menu so its check mark follows.
 */
#include "app/MainWindow.h"

#include "link/PortName.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <algorithm>

namespace {

// True when samePort matches the device to any of COM1-COM4, so that port is not listed twice.
bool standsForComPort(const QString &device)
{
    for (int n = 1; n <= 4; ++n)
        if (samePort(device, comPortName(n)))
            return true;
    return false;
}

// The devices to offer besides COM1-COM4 (which already stand for /dev/ttyS0-3).
std::vector<PortDescription> otherDevices(const PortEnumerator &enumerate)
{
    std::vector<PortDescription> devices = describePorts(enumerate);
    devices.erase(std::remove_if(devices.begin(), devices.end(), [](const PortDescription &port) { return standsForComPort(port.name); }),
                  devices.end());
    return devices;
}

// The name, and what the system tells of the device in the menu's second column.
QString menuCaption(const PortDescription &device)
{
    QString caption = portCaption(device);
    // Doubled ampersands keep the system's text from being read as mnemonic markers in the menu.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The tab puts the system's description in the menu's second column.
    return caption.isEmpty() ? device.name : device.name + QLatin1Char('\t') + caption;
}

} // namespace

QString MainWindow::portName() const
{
    // An empty m_portName means a COM port was chosen, so the name is built from m_portNumber.
    return m_portName.isEmpty() ? comPortName(m_portNumber) : m_portName;
}

void MainWindow::choosePortName(const QString &name)
{
    // A nonzero number marks a COM name, which choosePort handles; any other name is kept as it
    // stands.
    const int number = comPortNumber(name);
    if (number) {
        choosePort(number);
        return;
    }
    // Every name isVirtualPort accepts is stored as VirtualPortName, so it matches the virtual
    // entry's check test.
    m_portName = isVirtualPort(name) ? VirtualPortName : name;
    refreshPortMenu();
}

void MainWindow::refreshPortMenu()
{
    QMenu *menu = m_actions.portMenu;
    // Everything after COM1-COM4 is rebuilt: adapters come and go.
    const QList<QAction *> actions = menu->actions();
    // This relies on the COM actions being the first entries of the menu. The separator is among
    // the removed actions and is added again below.
    for (QAction *action : actions.mid(m_actions.ports.size())) {
        m_actions.portGroup->removeAction(action);
        menu->removeAction(action);
        delete action;
    }

    std::vector<PortDescription> devices = otherDevices(m_portEnumerator);
    // A stored choice stays visible while its adapter is unplugged.
    const bool present = std::any_of(devices.begin(), devices.end(), [this](const PortDescription &d) { return d.name == m_portName; });
    if (!m_portName.isEmpty() && !isVirtualPort(m_portName) && !present)
        devices.push_back({m_portName, {}, {}, {}, {}});
    menu->addSeparator();
    const auto addPort = [&](const QString &caption, const QString &name) {
        QAction *action = menu->addAction(caption);
        action->setCheckable(true);
        m_actions.portGroup->addAction(action);
        // Only the entry whose name equals m_portName is checked; while a COM port is chosen
        // m_portName is empty, so none of these is.
        action->setChecked(name == m_portName);
        connect(action, &QAction::triggered, this, [this, name] { choosePortName(name); });
    };
    for (const PortDescription &device : devices)
        addPort(menuCaption(device), device.name);
    addPort(m_virtualRadioCaption, VirtualPortName);
}
