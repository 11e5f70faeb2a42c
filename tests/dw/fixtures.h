// Definitions the DataWindow tests share: a host grid like the ones the add-on is attached to, and a
// value-list object with the blank-row text object.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dataobjects/dataobjects.h"
#include "platform/dw/datawindow.h"
#include "platform/dw/registry.h"

namespace rt::dw::testing {

// The data rows are written as 3, 1, 2 although the table sorts by emp_id, and the tests rely on
// reading them in that written order. Row 1 is Carol with status 1, so c1 looks up "Active" in the
// values list; row 2 is Alice with status 2, "Retired"; row 3 is Bob, whose null status gives a
// null c1. Bob's null salary also stays out of the average: (1200.5 + 1000) / 2 = 1100.25.
// Changing a row, a null or the order changes these expected results.
inline constexpr const char* kHost = R"srd(release 9;
datawindow(units=0 color=1073741824 processing=0 )
header(height=80 color="536870912" )
summary(height=0 color="536870912" )
footer(height=0 color="536870912" )
detail(height=88 color="536870912" )
table(column=(type=long name=emp_id dbname="employee.emp_id" )
 column=(type=char(40) name=emp_name dbname="employee.emp_name" initial="new" )
 column=(type=long name=status dbname="employee.status" values="Active	1/Retired	2/" )
 column=(type=date name=hired dbname="employee.hired" )
 column=(type=decimal(2) name=salary dbname="employee.salary" )
 column=(type=char(10) name=dept dbname="employee.dept" )
 sort="emp_id A" )
text(band=header alignment="2" text="Emp Id" x="9" y="8" height="64" width="329" name=emp_id_t )
text(band=header alignment="2" text="First~r~nName" x="347" y="8" height="64" width="500" name=Emp_Name_T )
text(band=header text="Notes" x="900" y="8" height="64" width="100" name=notes )
column(band=detail id=1 x="9" y="8" height="76" width="329" format="[general]" name=emp_id )
column(band=detail id=2 x="347" y="8" height="76" width="500" name=emp_name
 visible="1~tif(status = 2,0,1)" font.face="Arial" font.height="-10" background.color="16777215" )
column(band=detail id=3 x="860" y="8" height="76" width="300" name=status ddlb.limit=0
 ddlb.allowedit=no )
column(band=detail id=4 x="1170" y="8" height="76" width="300" format="yyyy-mm-dd" name=hired
 editmask.mask="yyyy-mm-dd" editmask.codetable=no )
column(band=detail id=5 x="1480" y="8" height="76" width="300" format="#,##0.00" name=salary edit.codetable=yes )
column(band=detail id=6 x="1790" y="8" height="76" width="300" name=dept dddw.name=d_depts
 dddw.displaycolumn=dept_name dddw.datacolumn=dept_code )
compute(band=detail expression="lookupdisplay(status)" x="0" y="0" height="0" width="0" name=c1 )
data( 3,"Carol",1,"2020-02-01",1200.5,"S",
 1,"Alice",2,"2019-05-05",1000,"R",
 2,"Bob",null,null,null,null, )
)srd";

// The dept column of the host names this object as its drop-down, storing dept_code and showing
// dept_name. Carol's "S" therefore displays as "Sales", which is what lookupdisplay(dept) is
// tested against.
inline constexpr const char* kDepts = R"srd(
table(column=(type=char(10) name=dept_code) column=(type=char(30) name=dept_name))
column(band=detail id=1 x="0" y="0" width="100" height="60" name=dept_code)
column(band=detail id=2 x="100" y="0" width="300" height="60" name=dept_name)
data("R","Research","S","Sales",))srd";

// The value list of the drop-down panel, as far as the engine's tests need it.
inline constexpr const char* kValues = R"srd(
datawindow(units=0 color=1073741824 )
header(height=0) detail(height=64 color="553648127")
table(column=(type=char(1) name=check dbname="Check" initial="1")
 column=(type=char(256) name=item dbname="Item")
 column=(type=number name=numericitem dbname="numericitem")
 column=(type=date name=dateitem dbname="dateitem")
 column=(type=datetime name=datetimeitem dbname="datetimeitem")
 column=(type=time name=timeitem dbname="timeitem")
 column=(type=char(1) name=checkyear dbname="checkyear" initial="1")
 column=(type=char(1) name=checkmonth dbname="checkmonth" initial="1")
 sort="item A")
column(band=detail id=1 x="9" y="8" height="56" width="59" name=check checkbox.on="1" checkbox.off="0"
 protect="0~t1" )
column(band=detail id=2 x="91" y="4" height="56" width="777" format="[general]" name=item )
column(band=detail id=3 x="91" y="4" height="56" width="777" format="[general]" name=numericitem )
column(band=detail id=4 x="91" y="4" height="56" width="777" format="[general]" name=dateitem )
column(band=detail id=5 x="91" y="4" height="56" width="777" format="[shortdate] [time]" name=datetimeitem )
column(band=detail id=6 x="91" y="4" height="56" width="777" format="[time]" name=timeitem )
text(band=detail text="(Blank)~tif(item = ~"(Blank)~",~"(Blank)~",~"~")" x="91" y="4" height="56" width="777"
 name=t_blank visible="1~tif(item = '(Blank)',1,0)" background.mode="0" background.color="1073741824"
 tag="MULTILANG text, text expression, visible expression" )
)srd";

// Needs a void-returning caller for nothing: the checks are EXPECT, since gtest's ASSERT macros
// cannot be used in a function that returns a value. A failed registration marks the test as
// failed, yet the registry is still returned.
inline std::shared_ptr<ObjectRegistry> MakeRegistry() {
    auto reg = std::make_shared<ObjectRegistry>();
    EXPECT_TRUE(vandrelmark::RegisterDataObjects(*reg).empty());
    // Only the first element spells out std::pair; the list's element type is deduced from it, and
    // the other braced pairs convert to that type.
    for (auto [name, text] : {std::pair{"d_host", kHost}, {"d_depts", kDepts}, {"d_values", kValues}}) {
        auto err = reg->Register(name, text);
        // A set err means the definition was refused. The streamed text is evaluated only when the
        // check fails, so err is not dereferenced when it is empty.
        EXPECT_FALSE(err) << name << ": " << err->ToString();
    }
    return reg;
}

// A fresh registry installed for each test.
class DataWindowTest : public ::testing::Test {
  protected:
    // Must stay declared before scope_, because members are initialised in declaration order and
    // scope_ is built from this pointer. Both are ready before a derived fixture's own members and
    // SetUp, which may register further objects here.
    std::shared_ptr<ObjectRegistry> registry_ = MakeRegistry();
    // Destroyed before registry_, and after the DataStore members of derived fixtures.
    ScopedRegistry scope_{registry_};
};

}  // namespace rt::dw::testing
