// Numbers shared between the resource scripts and the code, one block per owner. The numbers are
// fixed: a second start posts command 32776, the help topics and the installer rely on them.
// Each block's resources live in the .rc fragment named beside it.
#pragma once

// ---- Main window (main_window.rc): icons, menu 128, accelerators 128, prompt strings ----------
// Icons, menu and accelerators share 128.
#define IDR_MAINFRAME 128
#define IDI_OWNER 197

// Commands of the menu and the accelerator table; the prompt strings share these numbers.
#define ID_SETTINGS 32776
#define ID_UPDATE_NOW 32777
#define ID_VIEW_FROM 32781
#define ID_HELP_TOPICS 32783
#define ID_VIEW_TYPE 32784
#define ID_MAGNIFY_UP 32785
#define ID_MAGNIFY_DOWN 32786
#define ID_LEVEL_TOP 32805
#define ID_LEVEL_BOTTOM 32806
#define ID_LEVEL_NORMAL 32807
#define ID_LONGITUDE_LEFT 32808
#define ID_LONGITUDE_RIGHT 32809
#define ID_LATITUDE_UP 32810
#define ID_LATITUDE_DOWN 32811
#define ID_TOGGLE_NAMES 32812
#define ID_TOGGLE_MARKERS 32813
#define ID_TOGGLE_SHADING 32814
#define ID_TOGGLE_SHADOW 32815
#define ID_TOGGLE_DATE_LINE 32816
#define ID_TOGGLE_ZONES_SEA 32817
#define ID_TOGGLE_ZONES_LAND 32818
#define ID_TOGGLE_EQUATOR 32819
#define ID_TOGGLE_24_HOUR 32820
// The Time popup: the shown moment stepped forward and back, and back to the present.
#define ID_TIME_NOW 32821
#define ID_TIME_LATER_QUARTER 32822
#define ID_TIME_LATER_HOUR 32823
#define ID_TIME_LATER_DAY 32824
#define ID_TIME_EARLIER_QUARTER 32825
#define ID_TIME_EARLIER_HOUR 32826
#define ID_TIME_EARLIER_DAY 32827
// Finds a place by name and adds it to the user's list.
#define ID_ADD_CITY 32830
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_HELP 57670

// ---- About box (about.rc): template 100 --------------------------------------------------------
#define IDD_ABOUTBOX 100
#define IDB_ABOUT 192
#define IDC_ABOUT_VERSION 1027
#define IDC_ABOUT_COPYRIGHT 1028
#define IDC_ABOUT_EMAIL 1070
#define IDC_ABOUT_HOMEPAGE 1071
#define IDC_ABOUT_LOCATIONS 1072
#define IDC_ABOUT_TIMEZONES 1073
#define IDC_ABOUT_CONTACT_GROUP 1074
#define IDC_ABOUT_EMAIL_LABEL 1075
#define IDC_ABOUT_HOMEPAGE_LABEL 1076
#define IDC_ABOUT_PLACES 1079
#define IDC_ABOUT_PICTURE 1081
#define IDC_ABOUT_DATA_GROUP 1090

// ---- Pictures (pictures.rc): menu pictures, the turn cursor, the sheet's toolbar and picker ----
// Menu pictures, 16 x 15; light grey is transparent.
#define IDB_MENU_SETTINGS 145
#define IDB_MENU_UPDATE_NOW 156
#define IDB_MENU_VIEW_FIXED 158
#define IDB_MENU_ABOUT 159
#define IDB_MENU_EXIT 160
#define IDB_MENU_VIEW_SUN 161
#define IDB_MENU_HELP 162
#define IDB_MENU_VIEW_MERCATOR 165
#define IDB_MENU_VIEW_GLOBE 181
#define IDB_MENU_WINDOW_LEVEL 194
#define IDB_MENU_ADD_CITY 163
// The cursor where a Ctrl-drag turns the globe.
#define IDC_CURSOR_TURN 150
// The settings sheet: the View page's location picker button and the toolbar strip (Help, About).
#define IDB_LOCATION_PICKER 146
#define IDB_SHEET_TOOLBAR 184

// ---- Settings sheet (settings_sheet.rc): the sheet, the View, Colours and Time Display pages,
// the Select Location dialog (pictures 146 and 184 are in the Pictures block) -----------------
#define IDS_CONFIGURE_CAPTION 61204
#define ID_APP_ABOUT_SHEET 32799
#define ID_SHEET_EXIT 32801
#define IDC_SHEET_TOOLBAR 0xE800

// View page (template 133).
#define IDD_VIEW_PAGE 133
#define IDC_VIEW_SHADING 1023
#define IDC_VIEW_SHADE_EDIT 1037
#define IDC_VIEW_SHADE_ARROWS 1038
#define IDC_VIEW_SHADE_SLIDER 1044
#define IDC_VIEW_MAGNIFICATION_EDIT 1013
#define IDC_VIEW_MAGNIFICATION_ARROWS 1014
#define IDC_VIEW_MAGNIFICATION_SLIDER 1080
#define IDC_VIEW_LATITUDE 1079
#define IDC_VIEW_LONGITUDE 1077
#define IDC_VIEW_PICKER 1078
#define IDC_VIEW_DATE_LINE 1084
#define IDC_VIEW_MERIDIAN 1089
#define IDC_VIEW_EARTH_SHADOW 1082
#define IDC_VIEW_ZONES_SEA 1085
#define IDC_VIEW_ZONES_LAND 1086
#define IDC_VIEW_LOCATION_TIMES 1083
#define IDC_VIEW_EQUATOR 1087
#define IDC_VIEW_TASKBAR_BUTTON 1088
#define IDC_VIEW_ORTHOGRAPHIC 1032
#define IDC_VIEW_MERCATOR 1039
#define IDC_VIEW_FROM_SUN 1041
#define IDC_VIEW_FROM_FIXED 1042

// Colours page (template 134): each colour's button and its swatch.
#define IDD_COLOUR_PAGE 134
#define IDC_COLOUR_DEFAULTS 1009
#define IDC_COLOUR_LAND 1010
#define IDC_COLOUR_LAND_SWATCH 1014
#define IDC_COLOUR_WATER 1011
#define IDC_COLOUR_WATER_SWATCH 1015
#define IDC_COLOUR_TEXT 1018
#define IDC_COLOUR_TEXT_SWATCH 1019
#define IDC_COLOUR_DATE_LINE 1020
#define IDC_COLOUR_DATE_LINE_SWATCH 1021
#define IDC_COLOUR_ZONES_SEA 1022
#define IDC_COLOUR_ZONES_SEA_SWATCH 1023
#define IDC_COLOUR_ZONES_LAND 1024
#define IDC_COLOUR_ZONES_LAND_SWATCH 1025
#define IDC_COLOUR_EQUATOR 1026
#define IDC_COLOUR_EQUATOR_SWATCH 1027

// Time Display page (template 139).
#define IDD_TIME_DISPLAY_PAGE 139
#define IDC_TIME_PREVIEW 1076
#define IDC_TIME_LOCATION 2045
#define IDC_TIME_COUNTRY 2046
#define IDC_TIME_BIAS 2047
#define IDC_TIME_TIME 2048
#define IDC_TIME_SECONDS 2049
#define IDC_TIME_24_HOUR 2050
#define IDC_TIME_DAY 2051
#define IDC_TIME_DST 2052
#define IDC_TIME_ANYWHERE 2053
#define IDC_TIME_DIFFERENCE 2054
#define IDC_TIME_SUN 2055

// Select Location dialog (template 147).
#define IDD_SELECT_LOCATION 147
#define IDC_SELECT_COUNTRY 1042
#define IDC_SELECT_LIST 1043

// ---- Locations page (locations_page.rc): template 148 ------------------------------------------
#define IDD_LOCATION_PAGE 148
#define IDC_LOCATIONS_NAMES 1044
#define IDC_LOCATIONS_MARKERS 1017
#define IDC_LOCATIONS_FILTER 1042
#define IDC_LOCATIONS_LIST 1064
#define IDC_LOCATIONS_CITY 1058
#define IDC_LOCATIONS_COUNTRY 1059
#define IDC_LOCATIONS_LATITUDE 1061
#define IDC_LOCATIONS_LONGITUDE 1060
#define IDC_LOCATIONS_ZONE 1062
#define IDC_LOCATIONS_ZONE_LABEL 1066
#define IDC_LOCATIONS_ADD 1054
#define IDC_LOCATIONS_MODIFY 1056
#define IDC_LOCATIONS_CLEAR 1055
#define IDC_LOCATIONS_REVERT 1065
#define IDC_LOCATIONS_FONT 1026
#define IDC_LOCATIONS_FIND 1067
#define IDC_LOCATIONS_DISPLAY 3
#define IDC_LOCATIONS_HIDE 4
#define IDC_LOCATIONS_DELETE 5

// ---- Add a City (add_city.rc): template 149 ---------------------------------------------------
// The text and the result list keep 1200 and 1201; OK and Cancel are IDOK and IDCANCEL.
#define IDD_ADD_CITY 149
#define IDC_ADD_CITY_TEXT 1200
#define IDC_ADD_CITY_RESULTS 1201
