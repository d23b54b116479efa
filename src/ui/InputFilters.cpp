/*
 * Provides three behaviours for a line edit, each an object parented to the edit so it lives and
 * dies with it. They are a validator built on InputRules, a key-release filter that moves the
 * caret to the end, and a focus-out filter that rewrites the text. Both filters return false, so
 * the edit still handles every event itself.
 */
#include "ui/InputFilters.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

class CharSetValidator : public QValidator {
public:
    CharSetValidator(CharSet set, QObject *parent)
        : QValidator(parent)
        , m_set(set)
    {
    }

    State validate(QString &input, int &) const override
    {
        // The result is never Intermediate: text the rules refuse is rejected outright, and
        // accepted text is replaced by its mapped form.
        const std::optional<QString> accepted = InputRules::acceptText(m_set, input);
        if (!accepted)
            return Invalid;
        input = *accepted;
        return Acceptable;
    }

private:
    CharSet m_set;
};

class CaretAtEnd : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // This acts on release, after the key press has already changed the text.
        if (event->type() == QEvent::KeyRelease) {
            auto *edit = static_cast<QLineEdit *>(watched);
            edit->setCursorPosition(edit->text().size());
        }
        return false;
    }
};

class LeaveNormaliser : public QObject {
public:
    LeaveNormaliser(QString (*normalise)(const QString &), QObject *parent)
        : QObject(parent)
        , m_normalise(normalise)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                auto *edit = static_cast<QLineEdit *>(watched);
                const QString normalised = m_normalise(edit->text());
                // Only a real change is written, since setText moves the caret and emits
                // textChanged.
                if (normalised != edit->text())
                    edit->setText(normalised);
            }
        }
        return false;
    }

private:
    QString (*m_normalise)(const QString &);
};

} // namespace

void restrictTo(QLineEdit *edit, CharSet set) { edit->setValidator(new CharSetValidator(set, edit)); }

void keepCaretAtEnd(QLineEdit *edit) { edit->installEventFilter(new CaretAtEnd(edit)); }

void normaliseOnLeave(QLineEdit *edit, QString (*normalise)(const QString &))
{
    edit->installEventFilter(new LeaveNormaliser(normalise, edit));
}
