#include <QCoreApplication>
#include <QTextStream>

namespace {

const char *const Usage =
    "Usage: kestra-cli COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  read   --port DEVICE -o FILE.t06   read the radio into a channel file\n"
    "  write  --port DEVICE -i FILE.t06   write a channel file into the radio\n"
    "  sim    --pty                       run the virtual radio on a pseudo-terminal\n"
    "\n"
    "DEVICE is a device path, COM1 to COM4, or 'virtual' for the built-in virtual radio.\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() < 2 || args.at(1) == QLatin1String("--help") || args.at(1) == QLatin1String("-h")) {
        out << Usage;
        return args.size() < 2 ? 2 : 0;
    }
    err << "kestra-cli: unknown command '" << args.at(1) << "'\n" << Usage;
    return 2;
}
