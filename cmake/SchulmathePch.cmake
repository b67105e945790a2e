# Precompiled headers. Nearly every file of the program includes the same Qt and standard
# headers; parsing them once per build instead of once per file is most of a cold build's time.
# Four small donor libraries compile one header each, and every library, test program and
# program reuses the one that fits it (schulmathe_use_pch): the QtCore libraries take the core
# set, so they still cannot reach QtGui or QtWidgets without naming them; the test programs take
# the same sets with GoogleTest. Every target of the build is compiled with -fPIC and the same
# options, which is what reusing a precompiled header needs. A file can leave it out with
#   set_source_files_properties(<file> PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
option(SCHULMATHE_PCH "Precompile the Qt and standard headers every library uses" ON)

set(SCHULMATHE_PCH_STD <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <functional>
  <limits> <map> <memory> <numbers> <optional> <span> <stdexcept> <string> <utility> <vector>)
set(SCHULMATHE_PCH_CORE ${SCHULMATHE_PCH_STD} <QByteArray> <QCoreApplication> <QDir> <QFile>
  <QFileInfo> <QHash> <QList> <QObject> <QPoint> <QPointF> <QRect> <QString> <QStringList>
  <QTimer> <QVariant>)
set(SCHULMATHE_PCH_WIDGETS ${SCHULMATHE_PCH_CORE} <QAbstractButton> <QAction> <QApplication>
  <QButtonGroup> <QCheckBox> <QColor> <QComboBox> <QDialog> <QEvent> <QFont> <QFontMetrics>
  <QFrame> <QGroupBox> <QIcon> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMenuBar>
  <QMouseEvent> <QPainter> <QPixmap> <QPointer> <QPushButton> <QRadioButton> <QScreen>
  <QSignalBlocker> <QSlider> <QStatusBar> <QTabBar> <QTabWidget> <QToolButton> <QWidget>)

if(SCHULMATHE_PCH)
  # With GCC, ccache must see the precompiled header named on the command line (-include, which
  # CMake uses) and be told that it cannot check macros and time macros inside it (the
  # launcher's CCACHE_SLOPPINESS). Clang must not stamp the header's time into it, or a
  # fresh build folder never hits the cache.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(schulmathe_pch_options -fpch-preprocess)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(schulmathe_pch_options -Xclang -fno-pch-timestamp)
  endif()
  function(schulmathe_pch_donor name headers)
    add_library(schulmathe_pch_${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_donor.cpp)
    set_target_properties(schulmathe_pch_${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_link_libraries(schulmathe_pch_${name} PRIVATE ${ARGN})
    target_compile_options(schulmathe_pch_${name} PRIVATE ${schulmathe_pch_options})
    target_precompile_headers(schulmathe_pch_${name} PRIVATE ${headers})
  endfunction()
  # The widget libraries name these Qt modules through the platform library: the same
  # definitions (QT_..._LIB) as theirs.
  set(schulmathe_pch_qt Qt6::Widgets Qt6::PrintSupport Qt6::Svg Qt6::Multimedia)
  schulmathe_pch_donor(core "${SCHULMATHE_PCH_CORE}" Qt6::Core)
  schulmathe_pch_donor(widgets "${SCHULMATHE_PCH_WIDGETS}" ${schulmathe_pch_qt})
  schulmathe_pch_donor(tests_core "${SCHULMATHE_PCH_CORE};<gtest/gtest.h>" Qt6::Core GTest::gtest)
  schulmathe_pch_donor(tests_widgets "${SCHULMATHE_PCH_WIDGETS};<gtest/gtest.h>"
    ${schulmathe_pch_qt} GTest::gtest)
endif()

# schulmathe_use_pch(<target> <core|widgets|tests_core|tests_widgets>)
function(schulmathe_use_pch target set)
  if(NOT SCHULMATHE_PCH)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM schulmathe_pch_${set})
  target_compile_options(${target} PRIVATE ${schulmathe_pch_options})
endfunction()

# Whether <deps> (a DEPS list) reach Qt Widgets: directly or through a library that does.
function(schulmathe_deps_use_gui out)
  get_property(gui_libs GLOBAL PROPERTY SCHULMATHE_GUI_LIBS)
  set(result OFF)
  foreach(d ${ARGN})
    if(d MATCHES "^Qt6::(Widgets|PrintSupport|Svg|Multimedia)$" OR d IN_LIST gui_libs)
      set(result ON)
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
