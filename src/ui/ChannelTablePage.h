#pragma once

#include "model/ChannelColumn.h"
#include "ui/PackCaptions.h"

#include <QVector>
#include <QWidget>

class ChannelEditor;
class ChannelGrid;
class ChannelTableModel;
struct PackTexts;
class QComboBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class RadioConfig;

// The channel-edit page: the grid of 199 channels with its in-place editors
// (frequency, tone list, alias) and the auto-add, clear, move and delete
// buttons. The rules live in ChannelEditor; this page forwards clicks and
// keys to it and places the editors.
class ChannelTablePage : public QWidget {
    Q_OBJECT
public:
    ChannelTablePage(RadioConfig &config, ChannelEditor &editor, QWidget *parent = nullptr);

    // Commits a half-typed frequency (sendallcell) and hides the three
    // in-place editors: before a file or radio command.
    void commitEditors();
    void hideEditors();
    void hideToneList();
    // After New or Clear channels: editors hidden and emptied, current cell (1, 1).
    void resetEditors();
    // The insert and sort commands of the window, on the current channel.
    bool insertChannel();
    void sortChannels();

    QTableView *grid() const;
    // The channels of the rows chosen in the grid, in order; the current
    // channel when none is.
    QVector<int> selectedChannels() const;
    QLineEdit *frequencyEditor() const { return m_frequencyEdit; }
    QComboBox *toneList() const { return m_toneList; }
    QLineEdit *aliasEditor() const { return m_aliasEdit; }
    QPushButton *autoAddButton() const { return m_autoAdd; }

    // Column headings and button captions from the language pack.
    void applyTexts(const PackTexts &pack);

signals:
    // "清除信道": the main window asks for confirmation, then clears.
    void clearChannelsRequested();
    // The insert and sort buttons: the main window carries them out.
    void insertChannelRequested();
    void sortChannelsRequested();
    // Double click on ">>": show the single-channel page on that channel.
    void channelPageRequested(int channel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class ChannelGrid;

    // The grid's events, in the order the grid reports them.
    void cellLeft();
    void clickCell(const QModelIndex &index);
    void dropDownToneList();
    bool gridKey(QKeyEvent *event);
    void gridScrolled();

    void styleHeader();
    void fitColumns();
    void placeOpenEditors();
    void showEditorOver(QWidget *editor, ChannelColumn column, int channel);
    void hideMisplacedEditors();
    void syncEditorTexts();
    void selectSilently(ChannelColumn column, int channel);
    void fillToneList();
    bool frequencyEditorKey(QKeyEvent *event);
    void focusEditorWith(QLineEdit *edit, const QString &text);

    RadioConfig &m_config;
    ChannelEditor &m_editor;
    CaptionList m_captions;
    ChannelTableModel *m_model;
    ChannelGrid *m_grid;
    QLineEdit *m_frequencyEdit;
    QComboBox *m_toneList;
    QLineEdit *m_aliasEdit;
    QPushButton *m_autoAdd;
    int m_toneChannel = 1; // the channel under the tone list when it was opened
};
