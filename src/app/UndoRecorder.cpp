/*
 * Turns configuration changes into undo steps by comparing snapshots. Each change signal queues a
 * flush, which diffs a baseline snapshot against the current one, moves the baseline on and pushes
 * the difference as a command. beginStep and endStep nest, so that everything between the
 * outermost pair becomes one step. Undo and redo replay a step onto the configuration and take a
 * new baseline, and the changes they cause are not recorded. The public queries and commands flush
 * first, so pending changes are on the stack before it is asked.
 */
#include "app/UndoRecorder.h"

#include "model/ConfigStep.h"
#include "model/RadioConfig.h"

#include <QUndoCommand>

namespace {

constexpr int ConfigStepId = 1;

} // namespace

// Holds one step. The stack calls redo when it is pushed; that first call does nothing since the
// configuration already holds the change.
class ConfigUndoCommand : public QUndoCommand {
public:
    ConfigUndoCommand(UndoRecorder &recorder, ConfigStep step)
        : m_recorder(recorder)
        , m_step(std::move(step))
    {
    }

    // The change is already made when the command is pushed.
    void redo() override
    {
        if (m_pushed)
            m_recorder.put(m_step, true);
        m_pushed = true;
    }
    void undo() override { m_recorder.put(m_step, false); }
    int id() const override { return ConfigStepId; }
    bool mergeWith(const QUndoCommand *other) override
    {
        // Every command shares one id, so each push is offered to the command before it; the step
        // decides through absorb. A merged step that cancels out makes the command obsolete, and
        // the stack drops it.
        if (!m_step.absorb(static_cast<const ConfigUndoCommand *>(other)->m_step))
            return false;
        setObsolete(m_step.isEmpty());
        return true;
    }

private:
    UndoRecorder &m_recorder;
    ConfigStep m_step;
    bool m_pushed = false;
};

UndoRecorder::UndoRecorder(RadioConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_baseline(config.snapshot())
{
    // Only StepLimit steps can be undone; older ones are discarded.
    m_stack.setUndoLimit(StepLimit);
    connect(&config, &RadioConfig::listChanged, this, &UndoRecorder::changed);
    connect(&config, &RadioConfig::switchChanged, this, &UndoRecorder::changed);
    connect(&config, &RadioConfig::numberChanged, this, &UndoRecorder::changed);
    connect(&config, &RadioConfig::textChanged, this, &UndoRecorder::changed);
    connect(&config, &RadioConfig::channelChanged, this, &UndoRecorder::changed);
    // Value texts and the comm mode move the baseline but never make a step of their own.
    const auto notAnEdit = [this] {
        m_notAnEdit = true;
        changed();
    };
    connect(&config, &RadioConfig::valueTextsChanged, this, notAnEdit);
    connect(&config, &RadioConfig::commModeChanged, this, notAnEdit);
}

void UndoRecorder::beginStep()
{
    // The first begin flushes what came before, so it does not join the step.
    if (m_depth++ == 0)
        flush();
}

void UndoRecorder::endStep()
{
    // An endStep without a matching beginStep is ignored.
    if (m_depth > 0 && --m_depth == 0)
        flush();
}

void UndoRecorder::changed()
{
    // Changes made by put are not recorded, and a burst of signals queues a single flush.
    if (m_putting || m_flushQueued)
        return;
    m_flushQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_flushQueued = false;
            flush();
        },
        Qt::QueuedConnection);
}

void UndoRecorder::flush()
{
    if (m_depth > 0)
        return;
    ConfigSnapshot now = m_config.snapshot();
    ConfigStep step(m_baseline, now);
    m_baseline = std::move(now);
    // The baseline has moved past a change that is not an edit, so this difference is dropped
    // rather than pushed.
    if (m_notAnEdit) {
        m_notAnEdit = false;
        return;
    }
    if (!step.isEmpty())
        m_stack.push(new ConfigUndoCommand(*this, std::move(step)));
}

void UndoRecorder::restart()
{
    m_stack.clear();
    m_baseline = m_config.snapshot();
    m_notAnEdit = false;
}

bool UndoRecorder::isModified()
{
    flush();
    return !m_stack.isClean();
}

void UndoRecorder::setClean()
{
    flush();
    m_stack.setClean();
}

void UndoRecorder::undo()
{
    flush();
    m_stack.undo();
}

void UndoRecorder::redo()
{
    flush();
    m_stack.redo();
}

void UndoRecorder::put(const ConfigStep &step, bool redo)
{
    m_putting = true;
    if (redo)
        step.redo(m_config);
    else
        step.undo(m_config);
    m_putting = false;
    // The baseline is retaken, so the next flush compares with the replayed state and finds
    // nothing to record.
    m_baseline = m_config.snapshot();
}
