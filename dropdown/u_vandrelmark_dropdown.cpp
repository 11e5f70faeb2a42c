// Building the drop-down panel: its nine controls with their design values, the binding of their events,
// and the registration of the class for OpenUserObject.
#include "dropdown/u_vandrelmark_dropdown.h"

#include <string>

namespace vandrelmark {

namespace {

// The design text of "(Select All)": a leading blank and blanks up to 52 characters.
std::string DesignSelectAllText() {
    // The literal is 13 characters long, so 39 blanks are added to reach 52. The text must not
    // grow past 52: the subtraction is unsigned and would wrap to a huge count.
    std::string text = " (Select All)";
    text.append(52 - text.size(), ' ');
    return text;
}

constexpr int32_t kButtonShadow = 134217744;
constexpr int32_t kWindowBackground = 1073741824;
constexpr int32_t kWindowText = 33554432;

}  // namespace

// BuildControls has to come before BindEvents, which dereferences the control pointers; they have
// no initial value until then. The panel stays hidden until of_open has placed and filled it.
u_vandrelmark_dropdown::u_vandrelmark_dropdown() : UserObject(std::string(kDropdownClassName)) {
    Width = 1070;
    Height = 1400;
    Visible = false;
    BorderStyle = 2;  // raised
    BuildControls();
    BindEvents();
}

// Deletes none of the raw control pointers; the value stores are shared pointers and are released
// with the members.
u_vandrelmark_dropdown::~u_vandrelmark_dropdown() = default;

// The design positions are also the source of the margins: of_initialize measures each distance to
// the right and bottom edges, and of_resize keeps it. Moving a control here therefore changes its
// place at every size. Tab order is set separately from creation order and runs from the command
// rows (10) to Cancel (50).
void u_vandrelmark_dropdown::BuildControls() {
    p_1 = &AddControl<rt::ui::Picture>("p_1");
    p_1->Move(23, 424);
    p_1->Resize(91, 80);
    // Hidden to match the unfiltered state that of_initialize stores for each column.
    p_1->Visible = false;
    p_1->PictureName = "VL_CheckMark_VL.bmp";
    p_1->OriginalSize = true;
    p_1->BorderStyle = 2;
    p_1->FocusRectangle = false;

    // Starts 9 left of the panel and is 1079 wide, so its right edge falls exactly on 1070 and
    // both margins kept by resizing are 0.
    r_2 = &AddControl<rt::ui::Rectangle>("r_2");
    r_2->Move(-9, 0);
    r_2->Resize(1079, 1400);
    r_2->LineColor = kButtonShadow;
    r_2->LineThickness = 12;
    r_2->FillColor = kWindowBackground;

    p_resizer = &AddControl<rt::ui::Picture>("p_resizer");
    p_resizer->Move(1024, 1360);
    p_resizer->Resize(32, 28);
    p_resizer->PictureName = "VL_Resize_VL.bmp";
    p_resizer->OriginalSize = true;
    p_resizer->Map3DColors = true;
    p_resizer->Pointer = "SizeNWSE!";
    p_resizer->FocusRectangle = false;
    // Design text, shown until of_setlanguage replaces it; the captions of OK, Cancel and the
    // check box are replaced the same way.
    p_resizer->PowerTipText = "Click and drag to change size of dropdown";
    p_resizer->Tag = "//MULTILANG PowerTipText: Click and drag to change size of dropdown";

    // The Cancel role is not given here but in of_open, since the parent window may have a cancel
    // button of its own while the panel is closed.
    cb_cancel = &AddControl<rt::ui::CommandButton>("cb_cancel");
    cb_cancel->Move(658, 1256);
    cb_cancel->Resize(379, 96);
    cb_cancel->TabOrder = 50;
    cb_cancel->Text = "&Cancel";
    cb_cancel->Tag = "//MULTILANG Cancel";

    cb_ok = &AddControl<rt::ui::CommandButton>("cb_ok");
    cb_ok->Move(242, 1256);
    cb_ok->Resize(379, 96);
    cb_ok->TabOrder = 40;
    cb_ok->Text = "&OK";
    cb_ok->Tag = "//MULTILANG OK";

    // Fills the gap between the command rows, which end at 4 + 356 = 360, and the list, which
    // starts at 360 + 72 = 432. A change to one height has to be carried through the others.
    cbx_1 = &AddControl<rt::ui::CheckBox>("cbx_1");
    cbx_1->Move(165, 360);
    cbx_1->Resize(891, 72);
    cbx_1->TabOrder = 20;
    cbx_1->Checked = true;
    cbx_1->Text = DesignSelectAllText();
    cbx_1->TextColor = kWindowText;
    cbx_1->Tag = "//MULTILANG (Select All)";

    dw_vandrelmark = &AddControl<rt::ui::DataWindowControl>("dw_vandrelmark");
    dw_vandrelmark->Move(151, 432);
    dw_vandrelmark->Resize(882, 812);
    dw_vandrelmark->TabOrder = 30;
    dw_vandrelmark->VScrollBar = true;
    dw_vandrelmark->LiveScroll = true;
    dw_vandrelmark->Title = "none";
    // of_initialize creates the column stores on this same name, and of_resize widens the value
    // columns only while the list still has it.
    dw_vandrelmark->SetDataObject("d_vandrelmark");

    dw_buttons = &AddControl<rt::ui::DataWindowControl>("dw_buttons");
    dw_buttons->Move(5, 4);
    // The height covers four command rows. Without quick sort of_initialize takes 176 off, leaving
    // 180, and moves the controls below up by the same amount.
    dw_buttons->Resize(1051, 356);
    dw_buttons->TabOrder = 10;
    dw_buttons->Border = false;
    dw_buttons->Title = "none";
    dw_buttons->SetDataObject("d_vandrelmark_ddbuttons");

    // A vertical line between the check mark, which ends at 23 + 91 = 114, and the list at 151. It
    // ends 4 below the panel's height of 1400, so ii_lineyoffset becomes -4 and the line still
    // reaches past the bottom edge after resizing.
    ln_1 = &AddControl<rt::ui::Line>("ln_1");
    ln_1->BeginX = 123;
    ln_1->BeginY = 340;
    ln_1->EndX = 123;
    ln_1->EndY = 1404;
    ln_1->LineColor = kButtonShadow;
    ln_1->LineThickness = 4;

    // The check box is designed to stand in front of the other controls.
    cbx_1->BringToTop = true;
}

// Handlers are bound to this panel object, so they can use its column state directly.
void u_vandrelmark_dropdown::BindEvents() {
    using D = u_vandrelmark_dropdown;
    ue_checkfocus.Bind(this, &D::ue_checkfocus_script);

    // A click gives the check mark the focus; its loss of focus is checked like every other control's.
    p_1->losefocus.Bind(this, &D::p_1_losefocus);

    // Runs on every move over the grip; the handler itself tests the left button before it
    // resizes.
    p_resizer->mousemove.Bind(this, &D::p_resizer_ue_mousemove);
    p_resizer->constructor.Bind(this, &D::p_resizer_constructor);
    p_resizer->getfocus.Bind(this, &D::p_resizer_getfocus);
    p_resizer->losefocus.Bind(this, &D::p_resizer_losefocus);

    cb_cancel->clicked.Bind(this, &D::cb_cancel_clicked);
    cb_cancel->keydown.Bind(this, &D::cb_cancel_ue_key);
    cb_cancel->getfocus.Bind(this, &D::cb_cancel_getfocus);
    cb_cancel->losefocus.Bind(this, &D::cb_cancel_losefocus);

    cb_ok->clicked.Bind(this, &D::cb_ok_clicked);
    cb_ok->keydown.Bind(this, &D::cb_ok_ue_key);
    cb_ok->getfocus.Bind(this, &D::cb_ok_getfocus);
    cb_ok->losefocus.Bind(this, &D::cb_ok_losefocus);

    cbx_1->clicked.Bind(this, &D::cbx_1_clicked);
    cbx_1->keydown.Bind(this, &D::cbx_1_ue_key);
    cbx_1->getfocus.Bind(this, &D::cbx_1_getfocus);
    cbx_1->losefocus.Bind(this, &D::cbx_1_losefocus);

    // The two DataWindow controls report keys and pointer moves through dwnkey and dwnmousemove,
    // where the other controls use keydown and mousemove.
    dw_vandrelmark->clicked.Bind(this, &D::dw_vandrelmark_clicked);
    dw_vandrelmark->constructor.Bind(this, &D::dw_vandrelmark_constructor);
    dw_vandrelmark->dwnkey.Bind(this, &D::dw_vandrelmark_ue_dwnkey);
    dw_vandrelmark->dwnmousemove.Bind(this, &D::dw_vandrelmark_ue_mousemove);
    dw_vandrelmark->getfocus.Bind(this, &D::dw_vandrelmark_getfocus);
    dw_vandrelmark->losefocus.Bind(this, &D::dw_vandrelmark_losefocus);
    dw_vandrelmark->scrollhorizontal.Bind(this, &D::dw_vandrelmark_scrollhorizontal);

    dw_buttons->clicked.Bind(this, &D::dw_buttons_clicked);
    dw_buttons->dwnkey.Bind(this, &D::dw_buttons_ue_dwnkey);
    dw_buttons->dwnmousemove.Bind(this, &D::dw_buttons_ue_mousemove);
    dw_buttons->getfocus.Bind(this, &D::dw_buttons_getfocus);
    dw_buttons->losefocus.Bind(this, &D::dw_buttons_losefocus);
    dw_buttons->scrollhorizontal.Bind(this, &D::dw_buttons_scrollhorizontal);
}

// Uses the same name constant as the constructor, so the registered name and the object's own
// class name stay equal. It has to run before OpenUserObject is asked for the panel by name.
bool RegisterDropdown(rt::ui::ClassRegistry& classes) {
    return classes.Register<u_vandrelmark_dropdown>(std::string(kDropdownClassName));
}

}  // namespace vandrelmark
