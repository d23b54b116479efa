#pragma once

#include "model/ConfigSnapshot.h"

#include <QObject>
#include <QUndoStack>

class ConfigStep;
class RadioConfig;

// Keeps every change to the configuration on an undo stack. What changes
// during one user action becomes one step: everything changed within one turn
// of the event loop, or everything a command changes between beginStep and
// endStep. A language switch or a change of cable type is not an edit and is
// no step: the steps before it are put back in the new language.
class UndoRecorder : public QObject {
    Q_OBJECT
public:
    // Far more than a user goes back; a step keeps only the channels it changed.
    static constexpr int StepLimit = 500;

    explicit UndoRecorder(RadioConfig &config, QObject *parent = nullptr);

    QUndoStack &stack() { return m_stack; }

    // Steps may nest; the outermost end records.
    void beginStep();
    void endStep();
    // Records what has changed so far as a step, unless a step is open.
    void flush();
    // Nothing to undo: the configuration as it stands is where the stack starts.
    void restart();

    // Whether the configuration is not as it was last opened, saved or read.
    bool isModified();
    // What the configuration is now is what was opened, saved or read.
    void setClean();

    void undo();
    void redo();

private:
    friend class ConfigUndoCommand;
    void changed();
    void put(const ConfigStep &step, bool redo);

    RadioConfig &m_config;
    QUndoStack m_stack;
    ConfigSnapshot m_baseline;
    int m_depth = 0;
    bool m_flushQueued = false;
    bool m_putting = false;
    bool m_notAnEdit = false;
};
