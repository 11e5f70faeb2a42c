// The add-on's host grid and the host that shows it.
#include "tests/support/addon_host.h"

#include <stdexcept>

#include "dataobjects/dataobjects.h"
#include "service/addon_classes.h"
#include "service/n_cst_vandrelmark.h"

namespace rt::ui::testing {

// Builds a ready-made grid host for the add-on's tests and reads back what the add-on put on it.
// The definition goes through the Empty constructor into ScriptedHost, which registers it and
// opens the window; d_depts and the add-on's DataWindow objects then join the same runtime, and
// the other constructor adds rows on top. RegisterClasses is a separate step that must come before
// AddFilterBox, which links the check box and dw_1 through their events. A failed registration
// surfaces as std::invalid_argument. AddOnObjects and UserObjectsOn only collect names.
const char* const kAddOnGrid = R"srd(release 9;
datawindow(units=0 color=1073741824 processing=0 )
header(height=80 color="536870912" )
summary(height=0 color="536870912" )
footer(height=0 color="536870912" )
detail(height=88 color="536870912" )
table(column=(type=long name=emp_id dbname="employee.emp_id" )
 column=(type=char(40) name=emp_name dbname="employee.emp_name" )
 column=(type=long name=status dbname="employee.status" values="Active~t1/Retired~t2/" )
 column=(type=char(10) name=dept dbname="employee.dept" )
 column=(type=char(1) name=grade dbname="employee.grade" values="Junior~tJ/Senior~tS/" )
 column=(type=date name=hired dbname="employee.hired" )
 column=(type=datetime name=updated dbname="employee.updated" )
 column=(type=time name=starts dbname="employee.starts" )
 column=(type=timestamp name=stamp dbname="employee.stamp" )
 column=(type=decimal(2) name=salary dbname="employee.salary" )
 column=(type=real name=rating dbname="employee.rating" )
 column=(type=number name=score dbname="employee.score" )
 column=(type=int name=visits dbname="employee.visits" )
 column=(type=ulong name=points dbname="employee.points" )
 column=(type=char(10) name=team dbname="employee.team" )
 column=(type=char(10) name=region dbname="employee.region" )
 sort="emp_id A" )
group(level=1 header.height=76 trailer.height=0 by=("team") header.color="536870912" )
text(band=header alignment="2" text="Emp Id" x="9" y="8" height="64" width="300" name=emp_id_t )
text(band=header alignment="2" text="First~r~nName" x="319" y="8" height="64" width="300" name=Emp_Name_T )
text(band=header alignment="2" text="Status" x="629" y="8" height="64" width="300" name=status_t )
text(band=header alignment="2" text="Dept" x="939" y="8" height="64" width="300" name=dept_t )
text(band=header alignment="2" text="Grade" x="1249" y="8" height="64" width="300" name=grade_t )
text(band=header alignment="2" text="Hired" x="1559" y="8" height="64" width="300" name=hired_t )
text(band=header alignment="2" text="Updated" x="1869" y="8" height="64" width="300" name=updated_t )
text(band=header alignment="2" text="Starts" x="2179" y="8" height="64" width="300" name=starts_t )
text(band=header alignment="2" text="Stamp" x="2489" y="8" height="64" width="300" name=stamp_t )
text(band=header alignment="2" text="Salary" x="2799" y="8" height="64" width="300" name=salary_t )
text(band=header alignment="2" text="Rating" x="3109" y="8" height="64" width="300" name=rating_t )
text(band=header alignment="2" text="Score" x="3419" y="8" height="64" width="300" name=score_t )
text(band=header alignment="2" text="Visits" x="3729" y="8" height="64" width="300" name=visits_t )
text(band=header alignment="2" text="Points" x="4039" y="8" height="64" width="300" name=points_t )
text(band=header.1 alignment="2" text="Team" x="4349" y="8" height="64" width="300" name=team_t )
text(band=detail alignment="2" text="Region" x="4659" y="8" height="64" width="300" name=region_t )
text(band=header text="Notes" x="4969" y="8" height="64" width="100" name=notes )
text(band=header text="Ghost" x="5079" y="8" height="64" width="100" name=ghost_t )
column(band=detail id=1 x="9" y="8" height="76" width="300" name=emp_id )
column(band=detail id=2 x="319" y="8" height="76" width="300" name=emp_name visible="1~tif(status = 2,0,1)" font.face="Arial" font.height="-10" background.color="16777215" )
column(band=detail id=3 x="629" y="8" height="76" width="300" name=status ddlb.limit=0 ddlb.allowedit=no )
column(band=detail id=4 x="939" y="8" height="76" width="300" name=dept dddw.name=d_depts dddw.displaycolumn=dept_name dddw.datacolumn=dept_code )
column(band=detail id=5 x="1249" y="8" height="76" width="300" name=grade edit.codetable=yes )
column(band=detail id=6 x="1559" y="8" height="76" width="300" name=hired format="yyyy-mm-dd" )
column(band=detail id=7 x="1869" y="8" height="76" width="300" name=updated )
column(band=detail id=8 x="2179" y="8" height="76" width="300" name=starts )
column(band=detail id=9 x="2489" y="8" height="76" width="300" name=stamp )
column(band=detail id=10 x="2799" y="8" height="76" width="300" name=salary format="#,##0.00" )
column(band=detail id=11 x="3109" y="8" height="76" width="300" name=rating )
column(band=detail id=12 x="3419" y="8" height="76" width="300" name=score )
column(band=detail id=13 x="3729" y="8" height="76" width="300" name=visits )
column(band=detail id=14 x="4039" y="8" height="76" width="300" name=points )
column(band=detail id=15 x="4349" y="8" height="76" width="300" name=team )
column(band=detail id=16 x="4659" y="8" height="76" width="300" name=region )
)srd";

// The data clause lists values row by row, two to a row in column order: R/Research, S/Sales,
// D/Support. The grid's dept column refers to this object and to dept_name and dept_code by name,
// so a rename here must be made in kAddOnGrid too.
const char* const kDepts = R"srd(
table(column=(type=char(10) name=dept_code) column=(type=char(30) name=dept_name))
column(band=detail id=1 x="0" y="0" width="100" height="60" name=dept_code)
column(band=detail id=2 x="100" y="0" width="300" height="60" name=dept_name)
data("R","Research","S","Sales","D","Support",))srd";

// ScriptedHost has already registered the grid and opened the window when this body starts, so
// d_depts is added to a runtime whose dw_1 already shows the grid, but before any row exists.
AddOnHost::AddOnHost(Empty, std::string_view definition, HostOptions options)
    : ScriptedHost(definition, options) {
    Register("d_depts", kDepts);
    // The result is a list of error texts, and an empty list means success. The first text ends
    // the constructor, so later ones are not reported.
    for (const std::string& error : vandrelmark::RegisterDataObjects(runtime().object_registry())) {
        throw std::invalid_argument(error);
    }
}

// Neither constructor calls this, so a test that needs the classes must ask for them; UserRoadHost
// does so in Wire.
void AddOnHost::RegisterClasses() {
    if (!vandrelmark::RegisterAddOnClasses(runtime().classes())) {
        throw std::invalid_argument("the add-on's classes could not be registered");
    }
}

// Delegating to the Empty constructor first means that the drop-down child and the add-on's
// objects are registered before the first row goes in.
AddOnHost::AddOnHost(std::string_view definition, HostOptions options)
    : AddOnHost(Empty{}, definition, options) {
    // Each row has sixteen entries in column order, so a new column in the grid needs an entry in
    // each. Ids arrive as 3, 1, 2, 4, 5, 6, and nothing here sorts them. Bob has nulls in all but
    // id, name and team, while row 6 has an empty name, which is not null. Carol and Erin share a
    // hired date but differ in updated time. Status 2 on ids 1 and 6 makes emp_name's visible
    // expression yield 0, which hides the name there.
    AddRows({{"3", "Carol", "1", "S", "J", "2020-02-01", "2020-02-01 09:30:00", "08:30:00",
              "2021-01-01 00:00:00", "1200.5", "4.5", "17", "3", "30", "North", "East"},
             {"1", "Alice", "2", "R", "S", "2019-05-05", "2019-05-05 10:00:00", "09:00:00",
              "2021-01-02 00:00:00", "1000", "3", "12", "5", "10", "North", "West"},
             {"2", "Bob", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
              std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "South",
              std::nullopt},
             {"4", "Dave", "1", "D", "S", "2021-07-10", "2021-07-10 16:45:00", "13:15:00",
              "2021-01-03 00:00:00", "990.25", "4.5", "8", "1", "40", "South", "East"},
             {"5", "Erin", "1", "S", "J", "2020-02-01", "2020-02-01 11:00:00", "08:30:00",
              "2021-01-04 00:00:00", "1500", "2.25", "17", "2", "20", "North", "West"},
             {"6", "", "2", "R", "S", "2018-12-31", "2018-12-31 23:59:59", "17:00:00", "2021-01-05 00:00:00",
              "750", "5", "3", "4", "50", "South", "East"}});
}

std::vector<std::string> AddOnObjects(const dw::DataWindow& dw) {
    std::vector<std::string> names;
    const std::string objects = dw.Describe("DataWindow.Objects");
    size_t p = 0;
    // The bound is inclusive so that the last name, which has no tab after it, is still handled.
    // For "a\tb" (size 3), p goes 0, 2, 4: "a", then "b" with t set to 3, then the loop ends. An
    // empty list gives one pass with an empty name.
    while (p <= objects.size()) {
        size_t t = objects.find('\t', p);
        if (t == std::string::npos) t = objects.size();
        const std::string name = objects.substr(p, t - p);
        // Searching backwards from position 0 can match only at the start of the name, so a prefix
        // that appears further in does not count.
        if (name.rfind(vandrelmark::kButtonPrefix, 0) == 0 ||
            name.rfind(vandrelmark::kDisplayFieldPrefix, 0) == 0) {
            names.push_back(name);
        }
        p = t + 1;
    }
    return names;
}

// A class name appears once per open object, so duplicates in the result show that an object was
// opened twice.
std::vector<std::string> UserObjectsOn(const Window& window) {
    std::vector<std::string> names;
    for (const Control* c : window.Controls()) {
        if (c->TypeOf() == ObjectType::UserObject) names.push_back(c->ClassName());
    }
    return names;
}

// The returned reference and both handlers below refer to the control itself, so they are usable
// only as long as it lives on the host's window.
vandrelmark::u_vandrelmark_checkbox& AddFilterBox(AddOnHost& host, int32_t x, int32_t y) {
    auto& box = host.window().AddControl<vandrelmark::u_vandrelmark_checkbox>("cbx_filter");
    box.Move(x, y);
    box.Resize(400, 64);
    // Comes after dw_1, whose tab order is 10 in w_host.
    box.TabOrder = 20;
    const Ref<DataWindowControl> dw(&host.dw());
    // The handler copies the Ref but holds the box by reference. Binding comes before any click on
    // the box, so the grid is attached when the first switching raises ue_init.
    box.ue_init.Bind([&box, dw] { box.of_setdw(dw); });
    box.of_setlanguage(0);
    // Only the type and name of the pressed object are passed on; the two numeric arguments are
    // dropped. Without this link a press on a header button would never reach the box.
    dw->buttonclicked.Bind([&box](int64_t, int64_t, DwObject dwo) {
        box.ue_buttonclicked(dwo.type, dwo.name);
        return 0L;
    });
    return box;
}

}  // namespace rt::ui::testing
