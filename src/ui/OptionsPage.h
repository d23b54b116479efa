#pragma once

#include "ui/PackCaptions.h"

#include <QWidget>

struct PackTexts;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class RadioConfig;
enum class ListId;
enum class SwitchId;

// Page "功能选项": the radio's function options (group "基本功能") with the
// VOX group, which the single-head cable mode hides.
class OptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit OptionsPage(RadioConfig &config, QWidget *parent = nullptr);

    // Captions from the language pack.
    void applyTexts(const PackTexts &pack);

private:
    void addList(QGridLayout *grid, int row, int pair, ListId id);
    QCheckBox *addSwitch(QGridLayout *grid, int row, int pair, SwitchId id, int span = 2);
    void showVoxGroup();

    RadioConfig &m_config;
    CaptionList m_captions;
    QGroupBox *m_voxGroup;
};
