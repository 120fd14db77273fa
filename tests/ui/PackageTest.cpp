/*
 * Builds objects from package XML and checks both the resulting trees and the messages for bad
 * input. UiWorld supplies loaded packages, from which objects are created by package and item
 * name, or from XML text given in the test. Failures come back as null or false and leave their
 * reason in the log, which LogCapture collects. A capture is therefore opened just before the
 * calls whose messages matter.
 */
#include "ui/Package.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "ui/GButton.h"
#include "ui/GGroup.h"
#include "ui/GImage.h"
#include "ui/GList.h"
#include "ui/GLoader.h"
#include "ui/GProgressBar.h"

namespace ui {
namespace {

using test::LogCapture;
using test::UiWorld;

TEST(PackageTest, CreatesTheTreeAuthoredInThePackage) {
  UiWorld w;
  auto obj = w.root.Packages().CreateObject("Sample", "Panel");
  ASSERT_TRUE(obj);
  // obj keeps ownership, and panel and the children fetched from it are borrowed views that end
  // with it.
  auto* panel = dynamic_cast<GComponent*>(obj.get());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->ResourceURL(), "ui://Sample/Panel");
  EXPECT_EQ(panel->Size(), (Vec2{400, 600}));
  EXPECT_TRUE(panel->Opaque());
  auto* bg = panel->GetChildAs<GImage>("bg");
  ASSERT_TRUE(bg);
  EXPECT_TRUE(bg->Item()->scale9);
  auto* ok = panel->GetChildAs<GButton>("ok");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->Text(), "OK");
  // The text is checked twice because the button has to pass it on to its title child, which is
  // what gets drawn.
  EXPECT_EQ(ok->GetChild("title")->Text(), "OK");
  EXPECT_EQ(ok->Sound(), "click");
  EXPECT_EQ(panel->GetChild("tab0")->Pivot(), (Vec2{0.5f, 0.5f})) << "the instance keeps its component's pivot";
  auto* bar = panel->GetChildAs<GProgressBar>("bar");
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->Max(), 10);
  // The value 5 of 10 makes the inner bar half of the 400 wide control, so 200.
  EXPECT_FLOAT_EQ(bar->GetChild("bar")->Width(), 200);
  EXPECT_EQ(bar->GetChild("title")->Text(), "5/10");
  auto* list = panel->GetChildAs<GList>("list");
  ASSERT_TRUE(list);
  // The count is asserted first because the next lines use the second child without a null check.
  ASSERT_EQ(list->NumItems(), 2);
  EXPECT_EQ(list->GetChildAt(1)->Text(), "y");
  EXPECT_FLOAT_EQ(list->GetChildAt(1)->X(), 104) << "row layout with a gap of 4";
  // Group members stay children of the panel and follow the group.
  auto* grp = panel->GetChild("grp");
  GObject* s1 = panel->GetChild("s1");
  ASSERT_TRUE(grp && s1);
  EXPECT_EQ(s1->Group(), grp);
  EXPECT_EQ(s1->Size(), (Vec2{24, 24})) << "natural size read from the PNG";
  // s1 is no child of the group, so its visibility has to follow through the group link.
  grp->SetVisible(false);
  EXPECT_FALSE(s1->IsVisible());
  grp->SetXY(10, 0);
  // Moving the group carries its member along, leaving s1 300 units right of the group's new x.
  EXPECT_FLOAT_EQ(s1->X(), 310);
}

TEST(PackageTest, TextAttributesKeepEscapedLineBreaks) {
  UiWorld w;
  // XML turns a raw line break inside an attribute into a space, while the character reference for
  // it must reach the text as a real one.
  auto obj = w.root.Packages().CreateObjectFromText(
      "t.xml", "<component><displayList><text name=\"t\" text=\"a&#10;b\"/></displayList></component>");
  ASSERT_TRUE(obj);
  EXPECT_EQ(static_cast<GComponent*>(obj.get())->GetChild("t")->Text(), "a\nb");
}

TEST(PackageTest, CrossPackageReferencesAndRemoval) {
  UiWorld w;
  auto badge = w.root.Packages().CreateObject("Other", "Badge");
  ASSERT_TRUE(badge);
  auto* c = dynamic_cast<GComponent*>(badge.get());
  // The badge belongs to Other but its image resolves to an item of Sample, so a component may
  // draw on another package by URL.
  EXPECT_EQ(c->GetChildAs<GImage>("star")->Item()->URL(), "ui://Sample/star");
  auto* pic = c->GetChildAs<GLoader>("pic");
  engine::RectF r = pic->ContentRect();
  EXPECT_FLOAT_EQ(r.w, 16);
  w.root.Packages().RemovePackage("Sample");
  EXPECT_FALSE(w.root.Packages().IsLoaded("Sample"));
  // Objects made before keep their items; new ones that need the package fail.
  EXPECT_EQ(c->GetChildAs<GImage>("star")->Item()->id, "star");
  // Opening the capture after the removal limits it to what the failed creation writes.
  LogCapture log;
  // Other itself is still loaded. Creation fails because its references are looked up each time an
  // object is built.
  EXPECT_FALSE(w.root.Packages().CreateObject("Other", "Badge"));
  EXPECT_NE(log.All().find("Badge.xml:3: unknown image item \"ui://Sample/star\""), std::string::npos) << log.All();
}

TEST(PackageTest, ComponentErrorsNameFileAndLine) {
  UiWorld w;
  struct Case { const char* xml; const char* message; };
  // The \n marks place each fault on the line its message names, so adding or dropping one means
  // changing the number too. In the second case the unknown page q stands after four line breaks,
  // hence bad.xml:5. The empty line before the graph with the bad alpha checks that blank lines
  // count as well.
  const Case cases[] = {
      {"<component size=\"10,10\">\n<displayList>\n<graph name=\"g\"><gearDisplay controller=\"zz\" pages=\"0\"/></graph>\n</displayList>\n</component>",
       "bad.xml:3: unknown controller \"zz\""},
      {"<component>\n<controller name=\"c\" pages=\"a,b\"/>\n<displayList>\n<graph name=\"g\">\n<gearDisplay controller=\"c\" pages=\"a,q\"/>\n</graph>\n</displayList>\n</component>",
       "bad.xml:5: unknown page \"q\" of controller \"c\""},
      {"<component>\n<displayList/>\n<transition name=\"t\">\n<item target=\"ghost\" type=\"xy\" value=\"1,1\"/>\n</transition>\n</component>",
       "bad.xml:4: unknown child \"ghost\""},
      {"<component>\n<displayList>\n<image name=\"i\" src=\"ui://Sample/nothing\"/>\n</displayList>\n</component>",
       "bad.xml:3: unknown image item \"ui://Sample/nothing\""},
      {"<component>\n<displayList>\n\n<graph alpha=\"half\"/>\n</displayList>\n</component>",
       "bad.xml:4: bad number in alpha=\"half\""},
      {"<component>\n<displayList>\n<text colour=\"#ffffff\"/>\n</displayList>\n</component>",
       "bad.xml:3: unknown attribute \"colour\" on <text>"},
      {"<component>\n<displayList>\n<graph name=\"a\"/>\n<graph name=\"a\"/>\n</displayList>\n</component>",
       "bad.xml:4: duplicate child name \"a\""},
      {"<component>\n<displayList>\n<sprite name=\"a\"/>\n</displayList>\n</component>",
       "bad.xml:3: unknown element <sprite> in display list"},
      {"<component>\n<displayList>\n<button name=\"b\" src=\"ui://Sample/Bar\"/>\n</displayList>\n</component>",
       "bad.xml:3: <button> names \"ui://Sample/Bar\", which is a ProgressBar"},
      {"<component>\n<displayList>\n<graph type=\"star\"/>\n</displayList>\n</component>",
       "bad.xml:3: bad value type=\"star\""},
      {"<component>\n<displayList/>\n<transition name=\"t\">\n<item type=\"xy\" duration=\"1\" ease=\"wobble\" from=\"0,0\" to=\"1,1\"/>\n</transition>\n</component>",
       "bad.xml:4: unknown ease \"wobble\""},
      {"<component>\n<displayList>\n<list name=\"l\" virtual=\"true\"/>\n</displayList>\n</component>",
       "bad.xml:3: a virtual list needs defaultItem"},
      {"<component>\n<displayList>\n<graph name=\"g\">\n</displayList>\n</component>", "bad.xml:4: XML error"},
      {"<componen/>", "bad.xml:1: no <component> element"},
  };
  for (const Case& c : cases) {
    // A new capture per case keeps a message from an earlier case from satisfying this one.
    LogCapture log;
    // The name passed in serves as the prefix of the messages, and the XML comes from the table.
    // One fault must refuse the whole component, not return a partly built one.
    EXPECT_FALSE(w.root.Packages().CreateObjectFromText("bad.xml", c.xml)) << c.xml;
    EXPECT_NE(log.All().find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot: " << log.All();
  }
}

TEST(PackageTest, PackageErrors) {
  UiWorld w;
  struct Case { const char* xml; const char* message; };
  // The folder given to AddPackageFromText is where item files are looked up and what messages
  // start with. star.png has to exist there, or the second case would stop at its first image
  // instead of reaching the duplicate id. The P3 row has a path that climbs out of the folder, and
  // P4 a rect with three numbers in place of four. The last row clashes with the package that
  // UiWorld has already loaded.
  const Case cases[] = {
      {"<package name=\"P1\">\n<image id=\"a\" file=\"nothere.png\"/>\n</package>", "UI/Sample/package.xml:2: image file missing or not a PNG"},
      {"<package name=\"P2\">\n<image id=\"a\" file=\"star.png\"/>\n<image id=\"a\" file=\"star.png\"/>\n</package>",
       "UI/Sample/package.xml:3: duplicate item id \"a\""},
      {"<package name=\"P3\">\n<component id=\"c\" file=\"../../secret.xml\"/>\n</package>", "UI/Sample/package.xml:2: bad or missing file"},
      {"<package name=\"P4\">\n<atlas file=\"atlas.png\"><sprite id=\"s\" rect=\"0,0,0\"/></atlas>\n</package>",
       "UI/Sample/package.xml:2: bad sprite rect"},
      {"<package name=\"Sample\"/>", "a package named \"Sample\" is already loaded"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // A package with any of these faults is refused as a whole, so the false result matters as
    // much as the message.
    EXPECT_FALSE(w.root.Packages().AddPackageFromText("UI/Sample", c.xml)) << c.xml;
    EXPECT_NE(log.All().find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot: " << log.All();
  }
  // Declared after the loop, this capture sees just the three calls below: a missing folder, a
  // missing item and a missing package. Each must log exactly one error.
  LogCapture log;
  EXPECT_FALSE(w.root.Packages().AddPackage("UI/Nowhere"));
  EXPECT_FALSE(w.root.Packages().CreateObject("Sample", "NoSuch"));
  EXPECT_FALSE(w.root.Packages().CreateObject("Nowhere", "X"));
  EXPECT_EQ(log.errors.size(), 3u) << log.All();
}

TEST(PackageTest, TypedCreateAnswersOnlyTheAskedKind) {
  UiWorld w;
  // Create hands back an owner of the asked type, so the caller needs no cast of its own.
  std::unique_ptr<GButton> button = w.root.Packages().Create<GButton>("Sample", "Button");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->ResourceURL(), "ui://Sample/Button");
  // Asking for the base type is enough for a plain component. The next check asks for a button
  // from the same item and must get null, not a wrongly cast pointer.
  EXPECT_TRUE(w.root.Packages().Create<GComponent>("Sample", "Panel"));
  EXPECT_FALSE(w.root.Packages().Create<GButton>("Sample", "Panel")) << "a plain component is no button";
  LogCapture log;
  // An item that doesn't exist also gives null through the typed call.
  EXPECT_FALSE(w.root.Packages().Create<GComponent>("Sample", "NoSuch"));
}

TEST(PackageTest, SelfNestingAndMissingFilesFailCleanly) {
  UiWorld w;
  // Adding the package succeeds although two of its components can't be built, since their faults
  // show up when an object is created.
  ASSERT_TRUE(w.root.Packages().AddPackage("UI/Bad"));
  LogCapture log;
  // The nesting limit has to stop the creation with a message, as unbounded recursion would
  // exhaust the stack.
  EXPECT_FALSE(w.root.Packages().CreateObject("Bad", "Loop"));
  EXPECT_NE(log.All().find("nest too deep"), std::string::npos) << log.All();
  EXPECT_FALSE(w.root.Packages().CreateObject("Bad", "Missing"));
  // The same capture holds the messages of both failures, so the search is for the full path of
  // the missing file.
  EXPECT_NE(log.All().find("UI/Bad/Missing.xml: component file not found"), std::string::npos) << log.All();
}

}  // namespace
}  // namespace ui
