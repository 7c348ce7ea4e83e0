/*
 * Builds the alignment window's controls, wires their events and sends each event through Act. Act
 * gives a core rule fresh copies of the shared table and band flag, plus the runner's next View.
 * The runner's callbacks then take the limit boxes' texts, show the View on the controls, move the
 * focus and, through apply, write the stored table and flag back into ctx.st. A radio read lands
 * through read.store as an arrival action. The .adj dialogs only leave requests in the session:
 * Timer4, armed in Form_Load, sees them and posts Serve_file_requests to the event loop, which
 * loads or saves the file. Form_Unload stops that timer and ends the link session.
 */
#include "alignment/ui/frm_Adj_Txp.h"

#include "alignment/adj_file.h"
#include "alignment/ui/Form_open_adj.h"
#include "alignment/ui/Form_save_adj.h"
#include "link/ui/window_link.h"
#include "platform/choice_buttons.h"
#include "platform/combo_list.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "platform/text_fit.h"
#include "platform/window_host.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <string_view>
#include <utility>

using adj::Box;
using adj::Line;
using adj::List;
using adj::Same;

namespace {

// ---- captions of the controls that never change (Chinese only) -----------

constexpr Caption kLayoutCaptions[] = {
    {"Label_Level_VHF", Same("级别")},
    {"Label_Open_VHF", Same("打开值")},
    {"Label_Point_VHF_0", Same("频点")},
    {"Label_Offset_VHF_0", Same("补偿")},
    {"Label_Point_VHF_1", Same("频点")},
    {"Label_Offset_VHF_1", Same("补偿")},
    {"Label_Level_UHF", Same("级别")},
    {"Label_Open_UHF", Same("打开值")},
    {"Label_Point_UHF_0", Same("频点")},
    {"Label_Offset_UHF_0", Same("补偿")},
    {"Label_Point_UHF_1", Same("频点")},
    {"Label_Offset_UHF_1", Same("补偿")},
    {"Label_dev_voice", Same("宽带话音")},
    {"Label_dev_ctcss", Same("宽带模拟")},
    {"Label_dev_dcs", Same("宽带数字")},
    {"Label_dev_tone", Same("TONE 增益")},
    {"Label_OSC_Add", Same("温补晶体上补偿")},
    {"Label_OSC_Dec", Same("温补晶体下补偿")},
    {"Label_RX_VH_0", Same("宽带音量粗调")},
    {"Label_RX_VL_0", Same("宽带音量细调")},
    {"Label_RX_VH_1", Same("窄带音量粗调")},
    {"Label_RX_VL_1", Same("窄带音量细调")},
    {"Label_band", Same("频段")},
    {"Label_band_range", Same("最大工作频率范围(MHZ)")},
    {"Label_band_limit", Same("限制工作频率范围(MHZ)")},
    {"Label_band_tx", Same("发射允许 ")},
    {"Label_from_0", Same("从")},
    {"Label_to_0", Same("到")},
    {"Label_from_1", Same("从")},
    {"Label_to_1", Same("到")},
    {"Label_batt_0", Same("禁发闪烁")},
    {"Label_batt_1", Same("显示外框")},
    {"Label_batt_2", Same("显示 1 条")},
    {"Label_batt_3", Same("显示 2 条")},
    {"Label_batt_4", Same("满格显示")},
    {"Label_batt_5", Same("超压禁发")},
    {"Label_vox_level_0", Same("声控等级")},
    {"Label_vox_value_0", Same("起控值")},
    {"Label_vox_level_1", Same("声控等级")},
    {"Label_vox_value_1", Same("起控值")},
    {"Label_PassWord_User", Same("用户密码")},
    {"Label_PassWord_Super", Same("超级密码")},
};

// The hidden squelch register group: the detection bits of row 15, column 12.
constexpr Caption kDetectCaptions[] = {
    {"Check_Rssi_Det", Same("rssi")},
    {"Check_Noise_Det", Same("noise")},
    {"Check_Modu_Det", Same("modu")},
    {"Check_Pkdet_Det", Same("pkdet")},
};

// The list items " 0" .. " n-1".
QStringList Items(int n) {
  QStringList items;
  items.reserve(n);
  // Item k's text is adj::ListItem(k). Show_view rebuilds a list from these items whenever the
  // list's count differs from the View's.
  for (int k = 0; k < n; ++k) items << adj::ListItem(k);
  return items;
}

// Writes only on a difference, so a display that changes nothing leaves the label as it is.
void Put(QLabel* l, const QString& text) {
  if (l->text() != text) l->setText(text);
}
void Put(QGroupBox* g, const QString& text) {
  if (g->title() != text) g->setTitle(text);
}
void Put(TextBox* b, const QString& text) {
  // Skipping an equal text means a box that already holds the View's text, for example right after
  // the typing that ran the handler, is not written again.
  if (b->Text() != text) b->putText(text);
}
void Visible(QWidget* w, bool visible) {
  // isHidden() equals visible exactly when the state must flip. For example, a hidden widget
  // (true) asked to show (true) gets setVisible(true), while a shown widget asked to show is left
  // alone.
  if (w->isHidden() == visible) w->setVisible(visible);
}

}  // namespace

// ---- construction ------------------------------------------------------------

frm_Adj_Txp::frm_Adj_Txp(AppContext& c)
    : RadioWindow(c),
      ctx(c),
      runner_({.window = *this,
               .view = view_,
               .take = [this](adj::View& v) { Take_view(v); },
               .show = [this](const adj::View&) { Show_view(); },
               .focus = [this](const adj::Control& f) { Focus_on(f); },
               .apply =
                   [this](const adj::Stored& s) {
                     // The only path by which a rule's result reaches the shared state: the table
                     // and Band220Selected are replaced together from the Stored the runner passes
                     // in.
                     ctx.st.AdjTable = s.table;
                     ctx.st.Band220Selected = s.Band220Selected;
                   },
               .redraw = [this] { Act(adj::Adj_Redraw); }}) {
  setObjectName(QStringLiteral("frm_Adj_Txp"));
  // The fixed core captions, then this window's layout and detection captions, are all registered
  // before Make_controls builds the controls from kLayout.
  Captions(adj::kFixedCaptions);
  Captions(kLayoutCaptions);
  Captions(kDetectCaptions);

  Make_controls(kLayout);
  // Every list of the window holds a setting.
  for (ComboList* l : findChildren<ComboList*>()) l->setMode(ComboList::Mode::Setting);
  // Each tab is keyed by its page spec's key. TabStrip1_Click maps the selected key back to a page
  // through adj::PageOfKey.
  for (const adj::PageSpec& p : adj::kPageSpecs) TabStrip1->AddTab(QString::fromLatin1(p.key), p.tab.in(true));
  // The bar runs from 0 to 100 with no text. Progress_show sets a value and Progress_hide puts it
  // back to 0.
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  // The lists that take no typing get a field that nothing typed, deleted or
  // pasted changes; the mouse and the arrow keys still choose.
  for (int l = 0; l < adj::kListKinds; ++l) {
    const adj::ListSpec& s = adj::Spec(static_cast<List>(l));
    // A list's field is read-only exactly when its spec's keysTyped is false. This is applied to
    // every member of the kind, so an array's members all behave alike.
    for (int m = 0; m < s.members; ++m) list(static_cast<List>(l), m)->setFieldReadOnly(!s.keysTyped);
  }
  // Handlers are connected only after the tabs are added and the lists set up, so none of that
  // set-up can reach a handler.
  Connect_handlers();

  // The window's own session with the alignment profile. Read, write and the busy checks of Open,
  // Save and Close all go through it.
  link = Window_link(c, link_profiles::kAlignment, this);
  read.store = [this](const adj::AdjRead& r) {
    // The one place where a read changes the table: rows 0..19 once all five
    // blocks are in, then the page shown again (its notices come before the
    // read's completion message). An arrival runs once, inside the store.
    const adj::AdjRead* done = &r;
    // Capturing r by pointer holds only because the action runs inside this store call, while r
    // still exists.
    Act([done](adj::Workspace& w) { return adj::Adj_Read_Store(w, [done](adj::Table& t) { done->Adj_Unpack(t); }); },
        Runner::Source::Arrival);
  };
  // Created here but armed only in Form_Load, at 500 ms. Each tick runs Timer4_Timer.
  Timer4 = c.svc.timers->create();
  Timer4->onTick = On(&frm_Adj_Txp::Timer4_Timer);

  // The controls as created: the View's first state.
  Show_view();
}

frm_Adj_Txp::~frm_Adj_Txp() = default;

void frm_Adj_Txp::Connect_handlers() {
  TabStrip1->onClick = On(&frm_Adj_Txp::TabStrip1_Click);
  for (int i = 0; i < 16; ++i) {
    // Text1, Text2 and both squelch-offset arrays have sixteen members each. The bound index is
    // the member, which Box_change uses to find the box again.
    Text1[static_cast<std::size_t>(i)]->onChange = On(&frm_Adj_Txp::Text1_Change, i);
    Text2[static_cast<std::size_t>(i)]->onChange = On(&frm_Adj_Txp::Text2_Change, i);
    Text_Sq_Offset_VHF[static_cast<std::size_t>(i)]->onChange = On(&frm_Adj_Txp::Text_Sq_Offset_VHF_Change, i);
    Text_Sq_Offset_UHF[static_cast<std::size_t>(i)]->onChange = On(&frm_Adj_Txp::Text_Sq_Offset_UHF_Change, i);
  }
  for (int i = 0; i < 10; ++i) {
    // The two squelch arrays have ten members each.
    Text_SQ_VHF[static_cast<std::size_t>(i)]->onChange = On(&frm_Adj_Txp::Text_SQ_VHF_Change, i);
    Text_SQ_UHF[static_cast<std::size_t>(i)]->onChange = On(&frm_Adj_Txp::Text_SQ_UHF_Change, i);
  }

  // The three deviation arrays hold one member, so only member 0 is wired. The tone gain and both
  // crystal lists are single controls whose handlers take no index.
  Combo_dev_voice[0]->onClick = On(&frm_Adj_Txp::Combo_dev_voice_Click, 0);
  Combo_dev_ctcss[0]->onClick = On(&frm_Adj_Txp::Combo_dev_ctcss_Click, 0);
  Combo_dev_dcs[0]->onClick = On(&frm_Adj_Txp::Combo_dev_dcs_Click, 0);
  Combo_dev_tone->onClick = On(&frm_Adj_Txp::Combo_dev_tone_Click);
  Combo_OSC_Add->onClick = On(&frm_Adj_Txp::Combo_OSC_Add_Click);
  Combo_OSC_Dec->onClick = On(&frm_Adj_Txp::Combo_OSC_Dec_Click);
  Combo_dev_voice[0]->onKeyPress = On(&frm_Adj_Txp::Combo_dev_voice_KeyPress, 0);
  Combo_dev_ctcss[0]->onKeyPress = On(&frm_Adj_Txp::Combo_dev_ctcss_KeyPress, 0);
  Combo_dev_dcs[0]->onKeyPress = On(&frm_Adj_Txp::Combo_dev_dcs_KeyPress, 0);
  Combo_OSC_Add->onKeyPress = On(&frm_Adj_Txp::Combo_OSC_Add_KeyPress);
  Combo_OSC_Dec->onKeyPress = On(&frm_Adj_Txp::Combo_OSC_Dec_KeyPress);
  // The tone gain's field takes typing, which changes only what it shows.
  Combo_dev_tone->onChange = On(&frm_Adj_Txp::Typed_into_tone_gain);
  for (int i = 0; i < 2; ++i) {
    // Two members each for the coarse and fine volume lists.
    Combo_RX_VH[static_cast<std::size_t>(i)]->onClick = On(&frm_Adj_Txp::Combo_RX_VH_Click, i);
    Combo_RX_VL[static_cast<std::size_t>(i)]->onClick = On(&frm_Adj_Txp::Combo_RX_VL_Click, i);
    Combo_RX_VH[static_cast<std::size_t>(i)]->onKeyPress = On(&frm_Adj_Txp::Combo_RX_VH_KeyPress, i);
    Combo_RX_VL[static_cast<std::size_t>(i)]->onKeyPress = On(&frm_Adj_Txp::Combo_RX_VL_KeyPress, i);
  }

  for (int b = 0; b < 2; ++b) {
    const auto k = static_cast<std::size_t>(b);
    // The limit boxes get key and lost-focus handlers but no change handler, so their typed text
    // reaches the View only through Take_view.
    Text_Freq_L[k]->onKeyPress = On(&frm_Adj_Txp::Text_Freq_L_KeyPress, b);
    Text_Freq_H[k]->onKeyPress = On(&frm_Adj_Txp::Text_Freq_H_KeyPress, b);
    Text_Freq_L[k]->onLostFocus = On(&frm_Adj_Txp::Text_Freq_L_LostFocus, b);
    Text_Freq_H[k]->onLostFocus = On(&frm_Adj_Txp::Text_Freq_H_LostFocus, b);
  }
  for (int i = 0; i < 6; ++i) {
    // Six battery lists.
    Combo_batt_comp[static_cast<std::size_t>(i)]->onClick = On(&frm_Adj_Txp::Combo_batt_comp_Click, i);
    Combo_batt_comp[static_cast<std::size_t>(i)]->onKeyPress = On(&frm_Adj_Txp::Combo_batt_comp_KeyPress, i);
  }
  for (int i = 0; i < 11; ++i) {
    // Eleven VOX lists, matching the eleven Label_Vox captions set in Show_view.
    Combo_vox[static_cast<std::size_t>(i)]->onClick = On(&frm_Adj_Txp::Combo_vox_Click, i);
    Combo_vox[static_cast<std::size_t>(i)]->onKeyPress = On(&frm_Adj_Txp::Combo_vox_KeyPress, i);
  }
  // The four text lines each get change, key and lost-focus handlers.
  Text_PON_MSG_U->onChange = On(&frm_Adj_Txp::Text_PON_MSG_U_Change);
  Text_PON_MSG_D->onChange = On(&frm_Adj_Txp::Text_PON_MSG_D_Change);
  Text_info_0->onChange = On(&frm_Adj_Txp::Text_info_0_Change);
  Text_info_1->onChange = On(&frm_Adj_Txp::Text_info_1_Change);
  Text_PON_MSG_U->onKeyPress = On(&frm_Adj_Txp::Text_PON_MSG_U_KeyPress);
  Text_PON_MSG_D->onKeyPress = On(&frm_Adj_Txp::Text_PON_MSG_D_KeyPress);
  Text_info_0->onKeyPress = On(&frm_Adj_Txp::Text_info_0_KeyPress);
  Text_info_1->onKeyPress = On(&frm_Adj_Txp::Text_info_1_KeyPress);
  Text_PON_MSG_U->onLostFocus = On(&frm_Adj_Txp::Text_PON_MSG_U_LostFocus);
  Text_PON_MSG_D->onLostFocus = On(&frm_Adj_Txp::Text_PON_MSG_D_LostFocus);
  Text_info_0->onLostFocus = On(&frm_Adj_Txp::Text_info_0_LostFocus);
  Text_info_1->onLostFocus = On(&frm_Adj_Txp::Text_info_1_LostFocus);

  Check_Band->onClick = On(&frm_Adj_Txp::Check_Band_Click);
  // The buttons are wired through Qt's clicked signal; the other controls use their own
  // on-members.
  connect(Command_read, &QPushButton::clicked, this, On(&frm_Adj_Txp::Command_read_Click));
  connect(Command_Write, &QPushButton::clicked, this, On(&frm_Adj_Txp::Command_Write_Click));
  connect(Command_save, &QPushButton::clicked, this, On(&frm_Adj_Txp::Command_save_Click));
  connect(Command_open, &QPushButton::clicked, this, On(&frm_Adj_Txp::Command_open_Click));
  connect(Command_close, &QPushButton::clicked, this, On(&frm_Adj_Txp::Command_close_Click));
}

// ---- the controls of the core's names -----------------------------------------

TextBox* frm_Adj_Txp::box(Box b, int m) const {
  const auto k = static_cast<std::size_t>(m);
  // A member past the array's size makes at() throw std::out_of_range; an unlisted kind falls
  // through to nullptr.
  switch (b) {
    case Box::Text1: return Text1.at(k);
    case Box::Text2: return Text2.at(k);
    case Box::Text_SQ_VHF: return Text_SQ_VHF.at(k);
    case Box::Text_Sq_Offset_VHF: return Text_Sq_Offset_VHF.at(k);
    case Box::Text_SQ_UHF: return Text_SQ_UHF.at(k);
    case Box::Text_Sq_Offset_UHF: return Text_Sq_Offset_UHF.at(k);
  }
  return nullptr;
}

ComboList* frm_Adj_Txp::list(List l, int m) const {
  const auto k = static_cast<std::size_t>(m);
  // Single controls ignore the member; arrays index it with at().
  switch (l) {
    case List::Combo_dev_voice: return Combo_dev_voice.at(k);
    case List::Combo_dev_ctcss: return Combo_dev_ctcss.at(k);
    case List::Combo_dev_dcs: return Combo_dev_dcs.at(k);
    case List::Combo_dev_tone: return Combo_dev_tone;
    case List::Combo_RX_VH: return Combo_RX_VH.at(k);
    case List::Combo_RX_VL: return Combo_RX_VL.at(k);
    case List::Combo_OSC_Add: return Combo_OSC_Add;
    case List::Combo_OSC_Dec: return Combo_OSC_Dec;
    case List::Combo_vox: return Combo_vox.at(k);
    case List::Combo_batt_comp: return Combo_batt_comp.at(k);
  }
  return nullptr;
}

TextBox* frm_Adj_Txp::line(Line l) const {
  switch (l) {
    case Line::Text_PON_MSG_U: return Text_PON_MSG_U;
    case Line::Text_PON_MSG_D: return Text_PON_MSG_D;
    case Line::Text_info_0: return Text_info_0;
    case Line::Text_info_1: return Text_info_1;
  }
  return nullptr;
}

QWidget* frm_Adj_Txp::control(const adj::Control& c) const {
  // Resolves a core control name by trying, in order, the box specs, the list specs, the line
  // specs and the two limit-box names. An unknown name gives nullptr.
  const std::string_view name(c.name);
  // A negative member counts as 0, so a control named without a member resolves to the first one.
  const int m = c.member < 0 ? 0 : c.member;
  for (int b = 0; b < adj::kBoxKinds; ++b)
    if (name == adj::Spec(static_cast<Box>(b)).name) return box(static_cast<Box>(b), m);
  for (int l = 0; l < adj::kListKinds; ++l)
    if (name == adj::Spec(static_cast<List>(l)).name) return list(static_cast<List>(l), m);
  for (int l = 0; l < adj::kLines; ++l)
    if (name == adj::Spec(static_cast<Line>(l)).name) return line(static_cast<Line>(l));
  if (name == "Text_Freq_L") return Text_Freq_L.at(static_cast<std::size_t>(m));
  if (name == "Text_Freq_H") return Text_Freq_H.at(static_cast<std::size_t>(m));
  return nullptr;
}

// ---- load and unload ------------------------------------------------------------

void frm_Adj_Txp::Form_Load() {
  // Size and centre from the main window (its outer size and client area).
  if (ctx.main) {
    // For example, a main window of 14800 x 9000 twips gives w = 10000 and h = 7500. The offsets
    // halve what remains of the main window's scale area, which centres the window.
    const double w = ctx.main->Width() / 1.48, h = ctx.main->Height() / 1.2;
    setTwipsGeometry((ctx.main->ScaleWidth() - w) / 2, (ctx.main->ScaleHeight() - h) / 2, w, h);
  }
  // The page groups and the progress label from the window's size.
  Place_controls();
  // A new window has a new session: no exchange, timers off, its own reply
  // buffer empty.
  ProgressBar1->hide();
  // Band edges, page set-up, the first page and its display.
  Act(adj::Adj_Form_Load);
  // Every list (filled now) and caption as wide as its texts need, on every
  // page; the page groups keep their sizes where their contents fit. (At 96
  // dpi the frequency-range page's battery and VOX lists need more than
  // designed; on a 1024 x 768 screen that page's group grows past W / 1.4.)
  FitTexts(this);
  // Polling starts only once the first page is shown. From then on, each 500 ms tick checks for
  // dialog requests.
  Timer4->arm(500);
}

void frm_Adj_Txp::Form_Unload() {
  // Stopping Timer4 ends the polling. A serve that is already posted still checks Unloading()
  // before each request.
  Timer4->stop();
  link->End();
}

// ---- running a handler ----------------------------------------------------------

void frm_Adj_Txp::Act(std::function<adj::Outcome(adj::Workspace&)> rule, Runner::Source source) {
  // Each run starts from fresh copies of ctx.st.AdjTable and Band220Selected. The rule edits only
  // these copies and the runner's next View, so the shared state changes only through the apply
  // callback given to the runner.
  runner_.Run(
      [this, rule = std::move(rule)](adj::View& next) {
        adj::Table table = ctx.st.AdjTable;
        std::int16_t band220 = ctx.st.Band220Selected;
        adj::Workspace w{table, ctx.st.AdjDefaults, band220, next};
        return rule(w);
      },
      source);
}

void frm_Adj_Txp::Take_view(adj::View& v) const {
  // The limit boxes have no change event: what is typed in them is only
  // in the boxes until they are left.
  for (std::size_t k = 0; k < 2; ++k) {
    v.freqL[k] = Text_Freq_L[k]->Text();
    v.freqH[k] = Text_Freq_H[k]->Text();
  }
}

void frm_Adj_Txp::Show_view() {
  // The display is built from view_, the runner's current View, which rules fill through the
  // Workspace's View.
  const ShowingView showing(*this);
  const adj::View& v = view_;
  setWindowTitle(v.windowCaption);
  Put(Frame_Frame, v.frameFrameCaption);
  // At most one of the four page groups is visible: the one equal to v.shown.
  Visible(Frame_Frame, v.shown == adj::Group::Frame_Frame);
  Visible(Frame_Sql, v.shown == adj::Group::Frame_Sql);
  Visible(Frame_Dev, v.shown == adj::Group::Frame_Dev);
  Visible(Frame_Other, v.shown == adj::Group::Frame_Other);
  // The tab is selected only when it differs from the View's page.
  if (TabStrip1->SelectedIndex() != v.page) TabStrip1->setSelectedIndex(v.page);
  for (int b = 0; b < 2; ++b) Put(Frame_B0[static_cast<std::size_t>(b)], v.frameB0[static_cast<std::size_t>(b)]);
  Put(Frame_Sql_UHF, v.frameSqlUhf);
  // The check boxes take 1 or 0 from the View's flags.
  Check_Band->setValue(v.checkBand ? 1 : 0);
  if (Check_Band->text() != v.checkBandCaption) Check_Band->setText(v.checkBandCaption);
  Put(Label_F1, v.labelF1);
  for (std::size_t i = 0; i < 16; ++i) {
    Put(Label1[i], v.label1[i]);
    Put(Label_UHF[i], v.labelUhf[i]);
    Put(Label_Sq_Offset_Vhf[i], v.labelSqOffsetVhf[i]);
    Put(Label_Sq_Offset_UHF[i], v.labelSqOffsetUhf[i]);
    // A point's UHF label and box share one flag, so they show and hide together.
    Visible(Label_UHF[i], v.pointUhfVisible[i]);
    Visible(Text2[i], v.pointUhfVisible[i]);
  }
  for (std::size_t i = 0; i < 10; ++i) {
    Put(Label_Sql_VHF[i], v.labelSqlVhf[i]);
    Put(Label_Sql_UHF[i], v.labelSqlUhf[i]);
  }
  for (std::size_t i = 0; i < 11; ++i) Put(Label_Vox[i], v.labelVox[i]);
  for (int b = 0; b < adj::kBoxKinds; ++b) {
    const adj::BoxSpec& s = adj::Spec(static_cast<Box>(b));
    // The spec's member count decides how many of the kind's boxes are filled.
    for (int m = 0; m < s.members; ++m) Put(box(static_cast<Box>(b), m), view_.text(static_cast<Box>(b), m));
  }
  for (int l = 0; l < adj::kListKinds; ++l) {
    const adj::ListSpec& s = adj::Spec(static_cast<List>(l));
    const int items = v.listItems[static_cast<std::size_t>(l)];
    for (int m = 0; m < s.members; ++m) {
      ComboList* c = list(static_cast<List>(l), m);
      // A list is refilled only when its item count differs from the View's. For example, a
      // 16-item list asked for 32 is cleared and refilled with items 0 to 31, and its index is set
      // afterwards.
      if (c->ListCount() != items) {
        c->Clear();
        c->AddItems(Items(items));
      }
      const int index = view_.index(static_cast<List>(l), m);
      // The index is set only when it differs, so an unchanged selection is not written again.
      if (c->ListIndex() != index) c->setListIndex(index);
    }
  }
  for (int b = 0; b < 2; ++b) {
    const auto k = static_cast<std::size_t>(b);
    Put(Text_Freq_L[k], v.freqL[k]);
    Put(Text_Freq_H[k], v.freqH[k]);
    Check_Tx[k]->setValue(v.checkTx[k] ? 1 : 0);
  }
  // Lines are single controls, so the View's text is looked up by kind alone.
  for (int l = 0; l < adj::kLines; ++l) Put(line(static_cast<Line>(l)), view_.text(static_cast<Line>(l)));
}

void frm_Adj_Txp::Focus_on(const adj::Control& c) {
  // Only text boxes and lists take the focus. Other widgets, or a nullptr from an unknown name,
  // are ignored because qobject_cast returns null for them.
  QWidget* w = control(c);
  if (auto* t = qobject_cast<TextBox*>(w))
    t->SetFocus();
  else if (auto* l = qobject_cast<ComboList*>(w))
    l->SetFocus();
}

// ---- pages ----------------------------------------------------------------------

void frm_Adj_Txp::TabStrip1_Click() {
  // A key that maps to no page gives an empty optional, and the click does nothing.
  const std::optional<int> page = adj::PageOfKey(TabStrip1->SelectedKey());
  if (!page) return;
  const int p = *page;
  Act([p](adj::Workspace& w) { return adj::TabStrip1_Click(w, p); });
}

// ---- number boxes ---------------------------------------------------------------

void frm_Adj_Txp::Box_change(Box b, int index) {
  // Reads the box's current text and passes kind, member and text to adj::SetBoxText.
  const QString text = box(b, index)->Text();
  Act([b, index, text](adj::Workspace& w) { return adj::SetBoxText(w, b, index, text); });
}

// Each change handler forwards its kind; the index is the member within that array.
void frm_Adj_Txp::Text1_Change(int index) { Box_change(Box::Text1, index); }
void frm_Adj_Txp::Text2_Change(int index) { Box_change(Box::Text2, index); }
void frm_Adj_Txp::Text_SQ_VHF_Change(int index) { Box_change(Box::Text_SQ_VHF, index); }
void frm_Adj_Txp::Text_Sq_Offset_VHF_Change(int index) { Box_change(Box::Text_Sq_Offset_VHF, index); }
void frm_Adj_Txp::Text_SQ_UHF_Change(int index) { Box_change(Box::Text_SQ_UHF, index); }
void frm_Adj_Txp::Text_Sq_Offset_UHF_Change(int index) { Box_change(Box::Text_Sq_Offset_UHF, index); }

// ---- lists ------------------------------------------------------------------------

void frm_Adj_Txp::List_click(List l, int index) {
  // The chosen index is read from the control at click time. For example, clicking item 3 of
  // Combo_vox member 5 runs SelectItem with index 5 and chosen 3.
  const int chosen = list(l, index)->ListIndex();
  Act([l, index, chosen](adj::Workspace& w) { return adj::SelectItem(w, l, index, chosen); });
}

// Whatever adj::List_KeyPress returns replaces the key. The limit and line handlers below use 0
// for a refused key.
void frm_Adj_Txp::List_key(List l, int& key) { key = adj::List_KeyPress(l, key); }

void frm_Adj_Txp::Combo_dev_voice_Click(int index) { List_click(List::Combo_dev_voice, index); }
void frm_Adj_Txp::Combo_dev_ctcss_Click(int index) { List_click(List::Combo_dev_ctcss, index); }
void frm_Adj_Txp::Combo_dev_dcs_Click(int index) { List_click(List::Combo_dev_dcs, index); }
void frm_Adj_Txp::Combo_dev_tone_Click() { List_click(List::Combo_dev_tone, 0); }
void frm_Adj_Txp::Combo_RX_VH_Click(int index) { List_click(List::Combo_RX_VH, index); }
void frm_Adj_Txp::Combo_RX_VL_Click(int index) { List_click(List::Combo_RX_VL, index); }
void frm_Adj_Txp::Combo_OSC_Add_Click() { List_click(List::Combo_OSC_Add, 0); }
void frm_Adj_Txp::Combo_OSC_Dec_Click() { List_click(List::Combo_OSC_Dec, 0); }
void frm_Adj_Txp::Combo_vox_Click(int index) { List_click(List::Combo_vox, index); }
void frm_Adj_Txp::Combo_batt_comp_Click(int index) { List_click(List::Combo_batt_comp, index); }

// The member index is unused because the key rule depends on the list kind only.
void frm_Adj_Txp::Combo_dev_voice_KeyPress(int, int& key) { List_key(List::Combo_dev_voice, key); }
void frm_Adj_Txp::Combo_dev_ctcss_KeyPress(int, int& key) { List_key(List::Combo_dev_ctcss, key); }
void frm_Adj_Txp::Combo_dev_dcs_KeyPress(int, int& key) { List_key(List::Combo_dev_dcs, key); }
void frm_Adj_Txp::Combo_RX_VH_KeyPress(int, int& key) { List_key(List::Combo_RX_VH, key); }
void frm_Adj_Txp::Combo_RX_VL_KeyPress(int, int& key) { List_key(List::Combo_RX_VL, key); }
void frm_Adj_Txp::Combo_OSC_Add_KeyPress(int& key) { List_key(List::Combo_OSC_Add, key); }
void frm_Adj_Txp::Combo_OSC_Dec_KeyPress(int& key) { List_key(List::Combo_OSC_Dec, key); }
void frm_Adj_Txp::Combo_vox_KeyPress(int, int& key) { List_key(List::Combo_vox, key); }
void frm_Adj_Txp::Combo_batt_comp_KeyPress(int, int& key) { List_key(List::Combo_batt_comp, key); }

// Bypasses Act and the runner: only view_ is changed, with no table copy and no rule outcome.
void frm_Adj_Txp::Typed_into_tone_gain() { adj::Typed_into(view_, List::Combo_dev_tone, 0); }

// ---- band check box and limits -------------------------------------------------

void frm_Adj_Txp::Check_Band_Click() {
  // The checked state is read before the rule runs and passed by value.
  const bool checked = Check_Band->Checked();
  Act([checked](adj::Workspace& w) { return adj::SetCheckBand(w, checked); });
}

void frm_Adj_Txp::Text_Freq_L_KeyPress(int index, int& key) {
  // LimitKeyAccepted sees the box's current text but not the key itself; a refusal sets the key to
  // 0.
  if (!adj::LimitKeyAccepted(Text_Freq_L.at(static_cast<std::size_t>(index))->Text())) key = 0;
}

void frm_Adj_Txp::Text_Freq_H_KeyPress(int index, int& key) {
  if (!adj::LimitKeyAccepted(Text_Freq_H.at(static_cast<std::size_t>(index))->Text())) key = 0;
}

void frm_Adj_Txp::Text_Freq_L_LostFocus(int index) {
  // The core sees the typed limit through the View's freqL and freqH, which only Take_view fills
  // from the boxes.
  Act([index](adj::Workspace& w) { return adj::Text_Freq_L_LostFocus(w, index); });
}

void frm_Adj_Txp::Text_Freq_H_LostFocus(int index) {
  Act([index](adj::Workspace& w) { return adj::Text_Freq_H_LostFocus(w, index); });
}

// ---- text lines -------------------------------------------------------------------

void frm_Adj_Txp::Line_change(Line l) {
  // Reads the line's current text and passes it to adj::SetLineText.
  const QString text = line(l)->Text();
  Act([l, text](adj::Workspace& w) { return adj::SetLineText(w, l, text); });
}

void frm_Adj_Txp::Line_key(Line l, int& key) {
  // The key is cast to char16_t and checked against the line's current text and its spec's
  // digitsOnly flag; a refusal sets the key to 0.
  if (!adj::LineKeyAccepted(line(l)->Text(), static_cast<char16_t>(key), adj::Spec(l).digitsOnly)) key = 0;
}

void frm_Adj_Txp::Text_PON_MSG_U_Change() { Line_change(Line::Text_PON_MSG_U); }
void frm_Adj_Txp::Text_PON_MSG_D_Change() { Line_change(Line::Text_PON_MSG_D); }
void frm_Adj_Txp::Text_info_0_Change() { Line_change(Line::Text_info_0); }
void frm_Adj_Txp::Text_info_1_Change() { Line_change(Line::Text_info_1); }
void frm_Adj_Txp::Text_PON_MSG_U_KeyPress(int& key) { Line_key(Line::Text_PON_MSG_U, key); }
void frm_Adj_Txp::Text_PON_MSG_D_KeyPress(int& key) { Line_key(Line::Text_PON_MSG_D, key); }
void frm_Adj_Txp::Text_info_0_KeyPress(int& key) { Line_key(Line::Text_info_0, key); }
void frm_Adj_Txp::Text_info_1_KeyPress(int& key) { Line_key(Line::Text_info_1, key); }
void frm_Adj_Txp::Text_PON_MSG_U_LostFocus() {
  // Each line's lost-focus rule is named by its Line kind, so the lambda captures nothing.
  Act([](adj::Workspace& w) { return adj::LineLostFocus(w, Line::Text_PON_MSG_U); });
}
void frm_Adj_Txp::Text_PON_MSG_D_LostFocus() {
  Act([](adj::Workspace& w) { return adj::LineLostFocus(w, Line::Text_PON_MSG_D); });
}
void frm_Adj_Txp::Text_info_0_LostFocus() {
  Act([](adj::Workspace& w) { return adj::LineLostFocus(w, Line::Text_info_0); });
}
void frm_Adj_Txp::Text_info_1_LostFocus() {
  Act([](adj::Workspace& w) { return adj::LineLostFocus(w, Line::Text_info_1); });
}

// ---- buttons -----------------------------------------------------------------------

void frm_Adj_Txp::Command_read_Click() { read.Start(*link); }

// Writes the shared table ctx.st.AdjTable, not the texts the controls currently show.
void frm_Adj_Txp::Command_Write_Click() { write.Start(*link, ctx.st.AdjTable); }

void frm_Adj_Txp::Command_open_Click() {
  if (link->Refused_while_busy()) return;
  ctx.host.openAndShow<Form_open_adj>();
}

void frm_Adj_Txp::Command_save_Click() {
  if (link->Refused_while_busy()) return;
  ctx.host.openAndShow<Form_save_adj>();
}

void frm_Adj_Txp::Command_close_Click() {
  // Refused while an exchange runs; otherwise the port is closed.
  if (!link->Close_request()) return;
  // Unloading the window runs Form_Unload, which stops Timer4 and ends the link.
  ctx.host.unloadWindow(this);
  // No .adj dialog stays open without its window.
  ctx.host.unload<Form_open_adj>();
  ctx.host.unload<Form_save_adj>();
}

// ---- the alignment file ------------------------------------------------------------

void frm_Adj_Txp::Timer4_Timer() {
  // The requests are served from the event loop, where their messages may
  // open, not inside the timer's tick; once at a time.
  if (servePosted_ || (ctx.st.File_load_req == 0 && ctx.st.File_save_req == 0)) return;
  // servePosted_ stays true until the posted call runs, so the ticks in between post nothing more.
  // It is cleared before serving so that a later tick can post again.
  servePosted_ = true;
  Run_later([this] {
    servePosted_ = false;
    Serve_file_requests();
  });
}

void frm_Adj_Txp::Serve_file_requests() {
  // None while an action runs (its message box may be open): the request
  // waits for the next tick.
  if (runner_.acting()) return;
  const Runner::Acting serving(runner_);
  // Requests are served in the order Adj_file_poll returns them. Once the window has begun to
  // unload, the remaining ones are not served.
  for (const adj::AdjRequest& r :
       adj::Adj_file_poll(ctx.st.File_load_req, ctx.st.File_save_req, ctx.st.Adj_file_requests)) {
    if (Unloading()) break;
    if (r.op == adj::AdjFileOp::Load)
      Adj_File_Load(r.path);
    else
      Adj_File_Save(r.path);
  }
}

void frm_Adj_Txp::Adj_File_Load(const QString& path) {
  adj::AdjFileData file;
  const adj::AdjFileResult result = adj::Adj_file_load(path, file);
  if (!result.ok()) {
    // All or nothing: the table and the display stay as they were.
    ctx.MsgBox(adj::Adj_file_error_text(result, chinese()), adj::kFileTitle.in(chinese()));
    return;
  }
  // Only the band flag and the rows are copied into the rule, which runs as an arrival like a
  // radio read.
  const bool bandChecked = file.bandChecked;
  const adj::FileRows rows = file.rows;
  Act([bandChecked, rows](adj::Workspace& w) { return adj::ApplyLoadedTable(w, bandChecked, rows); },
      Runner::Source::Arrival);
  // If the arrival led the window to unload, the progress controls are left alone.
  if (Unloading()) return;
  // A loaded file replaces what a read showed: the bar is set back to 0 and hidden, and the
  // transfer count is cleared.
  Progress_hide();
  Label_tr_count->clear();
}

void frm_Adj_Txp::Adj_File_Save(const QString& path) {
  // The completion is reported only once the file is wholly on disk; a failed
  // save (the old file kept) says why, naming a folder that is not writable.
  NumberSaveFailure why;
  // Saves the shared table with the View's checkBand, not Band220Selected. why is read only when
  // the save returns false.
  if (adj::Adj_file_save(path, ctx.st.AdjTable, view_.checkBand, &why))
    MsgBox(adj::kFileSavedMsg);
  else
    ctx.MsgBox(adj::Adj_file_save_error_text(why, chinese()), adj::kFileTitle.in(chinese()));
}

// ---- TransferView ----------------------------------------------------------------

void frm_Adj_Txp::Progress_show(int value) {
  // The value is set before the bar is shown, so it never appears with an old value.
  ProgressBar1->setValue(value);
  ProgressBar1->setVisible(true);
}

void frm_Adj_Txp::Progress_hide() {
  // Set back to 0 so that the next show starts from its own value.
  ProgressBar1->setValue(0);
  ProgressBar1->setVisible(false);
}

// The exchange's text stays in Label_tr_count until a file load clears it.
void frm_Adj_Txp::Label_set(const QString& text) { Label_tr_count->setText(text); }
