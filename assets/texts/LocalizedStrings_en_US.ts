<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="ABOUT_CONTENT_TEXT"><source/><translation>The Quillmere app puts your holiday park in your pocket: the map, opening hours, activities, restaurants and the latest news, even without a connection.&#10;&#10;Version [APP_VERSION]</translation></message>
    <message id="ABOUT_CONTENT_TEXT2"><source/><translation>Times and prices may change. Reception will be glad to help.&#10;&#10;© Quillmere</translation></message>
    <message id="ABOUT_CONTENT_TITLE"><source/><translation>About this app</translation></message>
    <message id="BUTTON_BACK"><source/><translation>Back</translation></message>
    <message id="BUTTON_HOME"><source/><translation>Home</translation></message>
    <message id="BUTTON_SETTINGS"><source/><translation>Settings</translation></message>
    <message id="CONFIRM_ACCEPT"><source/><translation>Yes</translation></message>
    <message id="CONFIRM_CANCEL"><source/><translation>No</translation></message>
    <message id="CONFIRM_OK"><source/><translation>OK</translation></message>
    <message id="COUNTRY_BE"><source/><translation>Belgium</translation></message>
    <message id="COUNTRY_DE"><source/><translation>Germany</translation></message>
    <message id="COUNTRY_FR"><source/><translation>France</translation></message>
    <message id="COUNTRY_NL"><source/><translation>Netherlands</translation></message>
    <message id="DAY_OF_WEEK_0"><source/><translation>Sunday</translation></message>
    <message id="DAY_OF_WEEK_1"><source/><translation>Monday</translation></message>
    <message id="DAY_OF_WEEK_2"><source/><translation>Tuesday</translation></message>
    <message id="DAY_OF_WEEK_3"><source/><translation>Wednesday</translation></message>
    <message id="DAY_OF_WEEK_4"><source/><translation>Thursday</translation></message>
    <message id="DAY_OF_WEEK_5"><source/><translation>Friday</translation></message>
    <message id="DAY_OF_WEEK_6"><source/><translation>Saturday</translation></message>
    <message id="FIRST_RUN_BUTTON"><source/><translation>Get started</translation></message>
    <message id="FIRST_RUN_TEXT"><source/><translation>Find your way on the map, see what is open and what is on, and book a table for tonight.&#10;&#10;Choose your language and your park. Its information is downloaded once, preferably over wifi, and works without a connection from then on.&#10;&#10;You can change language or park at any time in the settings.</translation></message>
    <message id="FIRST_RUN_TITLE"><source/><translation>Welcome to Quillmere</translation></message>
    <message id="LANGUAGE_SELECTION_HEADING"><source/><translation>Choose your language</translation></message>
    <message id="LANG_DUTCH"><source/><translation>Nederlands</translation></message>
    <message id="LANG_ENGLISH"><source/><translation>English</translation></message>
    <message id="LANG_FRENCH"><source/><translation>Français</translation></message>
    <message id="LANG_GERMAN"><source/><translation>Deutsch</translation></message>
    <message id="LOADING_ACTION_DOWNLOADING"><source/><translation>Downloading park information…</translation></message>
    <message id="LOADING_ACTION_PROCESSING"><source/><translation>Almost there…</translation></message>
    <message id="LOADING_DOWNLOAD_FAILED_MESSAGE"><source/><translation>We could not check for new park information. Would you like to go on with the information on this device?</translation></message>
    <message id="LOADING_NEW_DOWNLOAD_MESSAGE"><source/><translation>There is new information about this park. Would you like to download it now?</translation></message>
    <message id="LOADING_NEW_DOWNLOAD_TITLE"><source/><translation>New park information</translation></message>
    <message id="LOADING_TEXT"><source/><translation>Loading…</translation></message>
    <message id="LOCATION_PREFIX1"><source/><translation>near</translation></message>
    <message id="LOCATION_PREFIX2"><source/><translation>in</translation></message>
    <message id="LOCATION_PREFIX3"><source/><translation>in the</translation></message>
    <message id="LOCATION_PREFIX4"><source/><translation>on</translation></message>
    <message id="MORE_INFO_MENU_LABEL"><source/><translation>More</translation></message>
    <message id="MORE_INFO_OPTION_DISCOUNT"><source/><translation>Discounts</translation></message>
    <message id="MORE_INFO_OPTION_PARK"><source/><translation>The park</translation></message>
    <message id="PAGING_NEXT"><source/><translation>Next page</translation></message>
    <message id="PAGING_PREVIOUS"><source/><translation>Previous page</translation></message>
    <message id="PARKLOADING_CLEAR_CACHE_FAILED_MESSAGE"><source/><translation>Some stored park information could not be removed. Restart the app and try again.</translation></message>
    <message id="PARKLOADING_CLEAR_CACHE_FAILED_TITLE"><source/><translation>Could not clear</translation></message>
    <message id="PARKLOADING_DISKSPACE_MESSAGE"><source/><translation>There is not enough room on this device for the park information. Free some space and try again.</translation></message>
    <message id="PARKLOADING_DISKSPACE_TITLE"><source/><translation>Not enough space</translation></message>
    <message id="PARKLOADING_DOWNLOAD_ERROR_MESSAGE"><source/><translation>The park information could not be loaded. Check your connection and try again.</translation></message>
    <message id="PARKLOADING_DOWNLOAD_ERROR_TITLE"><source/><translation>Download failed</translation></message>
    <message id="PARK_SELECTION_HEADING"><source/><translation>Choose your park</translation></message>
    <message id="PDF_VIEWER_CLOSE_BUTTON"><source/><translation>Close</translation></message>
    <message id="PDF_VIEWER_CLOSE_MESSAGE"><source/><translation>Do you want to leave the shop?</translation></message>
    <message id="PDF_VIEWER_GENERAL_ERROR"><source/><translation>This could not be loaded. Check your connection and try again.</translation></message>
    <message id="PDF_VIEWER_NO_PDF_HANDLER"><source/><translation>This document cannot be shown.</translation></message>
    <message id="PDF_VIEWER_SHOP_TITLE"><source/><translation>Quillmere Shop</translation></message>
    <message id="SETTINGS_OPTION_ABOUT"><source/><translation>About this app</translation></message>
    <message id="SETTINGS_OPTION_INFO"><source/><translation>Introduction</translation></message>
    <message id="SETTINGS_OPTION_LANG"><source/><translation>Change language</translation></message>
    <message id="SETTINGS_OPTION_MESSAGES"><source/><translation>Messages</translation></message>
    <message id="SETTINGS_OPTION_PARK"><source/><translation>Change park</translation></message>
    <message id="SETTINGS_OPTION_REFRESH"><source/><translation>Refresh content</translation></message>
    <message id="SETTINGS_REFRESH_WARNING"><source/><translation>All stored park information will be removed and downloaded again. This needs a connection. Do you want to go on?</translation></message>
    <message id="VIEW_ACTIVITIES"><source/><translation>Activities</translation></message>
    <message id="VIEW_FOOD"><source/><translation>Eat &amp; drink</translation></message>
    <message id="VIEW_FOOD_TAB"><source/><translation>Food</translation></message>
    <message id="VIEW_MAP"><source/><translation>Map</translation></message>
    <message id="VIEW_NEWS"><source/><translation>News</translation></message>
    <message id="VIEW_OPENINGHOURS"><source/><translation>Opening hours</translation></message>
    <message id="VIEW_OPENINGHOURS_TAB"><source/><translation>Hours</translation></message>
    <message id="VIEW_SHOP"><source/><translation>Shop</translation></message>
</context>
</TS>
