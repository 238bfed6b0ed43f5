<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="ABOUT_CONTENT_TEXT"><source/><translation>Mit der Quillmere-App haben Sie Ihren Ferienpark in der Tasche: Lageplan, Öffnungszeiten, Aktivitäten, Restaurants und Neuigkeiten, auch ohne Verbindung.&#10;&#10;Version [APP_VERSION]</translation></message>
    <message id="ABOUT_CONTENT_TEXT2"><source/><translation>Zeiten und Preise können sich ändern. Die Rezeption hilft Ihnen gern weiter.&#10;&#10;© Quillmere</translation></message>
    <message id="ABOUT_CONTENT_TITLE"><source/><translation>Über diese App</translation></message>
    <message id="BUTTON_BACK"><source/><translation>Zurück</translation></message>
    <message id="BUTTON_HOME"><source/><translation>Start</translation></message>
    <message id="BUTTON_SETTINGS"><source/><translation>Einstellungen</translation></message>
    <message id="CONFIRM_ACCEPT"><source/><translation>Ja</translation></message>
    <message id="CONFIRM_CANCEL"><source/><translation>Nein</translation></message>
    <message id="CONFIRM_OK"><source/><translation>OK</translation></message>
    <message id="COUNTRY_BE"><source/><translation>Belgien</translation></message>
    <message id="COUNTRY_DE"><source/><translation>Deutschland</translation></message>
    <message id="COUNTRY_FR"><source/><translation>Frankreich</translation></message>
    <message id="COUNTRY_NL"><source/><translation>Niederlande</translation></message>
    <message id="DAY_OF_WEEK_0"><source/><translation>Sonntag</translation></message>
    <message id="DAY_OF_WEEK_1"><source/><translation>Montag</translation></message>
    <message id="DAY_OF_WEEK_2"><source/><translation>Dienstag</translation></message>
    <message id="DAY_OF_WEEK_3"><source/><translation>Mittwoch</translation></message>
    <message id="DAY_OF_WEEK_4"><source/><translation>Donnerstag</translation></message>
    <message id="DAY_OF_WEEK_5"><source/><translation>Freitag</translation></message>
    <message id="DAY_OF_WEEK_6"><source/><translation>Samstag</translation></message>
    <message id="FIRST_RUN_BUTTON"><source/><translation>Los geht’s</translation></message>
    <message id="FIRST_RUN_TEXT"><source/><translation>Finden Sie Ihren Weg auf dem Lageplan, sehen Sie, was geöffnet und was los ist, und reservieren Sie einen Tisch für heute Abend.&#10;&#10;Wählen Sie Ihre Sprache und Ihren Park. Die Parkinformationen werden einmal geladen, am besten über WLAN, und sind danach auch ohne Verbindung da.&#10;&#10;In den Einstellungen wechseln Sie jederzeit Sprache oder Park.</translation></message>
    <message id="FIRST_RUN_TITLE"><source/><translation>Willkommen bei Quillmere</translation></message>
    <message id="LANGUAGE_SELECTION_HEADING"><source/><translation>Wählen Sie Ihre Sprache</translation></message>
    <message id="LANG_DUTCH"><source/><translation>Nederlands</translation></message>
    <message id="LANG_ENGLISH"><source/><translation>English</translation></message>
    <message id="LANG_FRENCH"><source/><translation>Français</translation></message>
    <message id="LANG_GERMAN"><source/><translation>Deutsch</translation></message>
    <message id="LOADING_ACTION_DOWNLOADING"><source/><translation>Parkinformationen werden geladen…</translation></message>
    <message id="LOADING_ACTION_PROCESSING"><source/><translation>Fast fertig…</translation></message>
    <message id="LOADING_DOWNLOAD_FAILED_MESSAGE"><source/><translation>Wir konnten nicht prüfen, ob es neue Parkinformationen gibt. Möchten Sie mit den gespeicherten Informationen fortfahren?</translation></message>
    <message id="LOADING_NEW_DOWNLOAD_MESSAGE"><source/><translation>Es gibt neue Informationen zu diesem Park. Möchten Sie sie jetzt laden?</translation></message>
    <message id="LOADING_NEW_DOWNLOAD_TITLE"><source/><translation>Neue Parkinformationen</translation></message>
    <message id="LOADING_TEXT"><source/><translation>Wird geladen…</translation></message>
    <message id="LOCATION_PREFIX1"><source/><translation>bei</translation></message>
    <message id="LOCATION_PREFIX2"><source/><translation>in</translation></message>
    <message id="LOCATION_PREFIX3"><source/><translation>im</translation></message>
    <message id="LOCATION_PREFIX4"><source/><translation>auf</translation></message>
    <message id="MORE_INFO_MENU_LABEL"><source/><translation>Mehr</translation></message>
    <message id="MORE_INFO_OPTION_DISCOUNT"><source/><translation>Rabatte</translation></message>
    <message id="MORE_INFO_OPTION_PARK"><source/><translation>Der Park</translation></message>
    <message id="PAGING_NEXT"><source/><translation>Nächste Seite</translation></message>
    <message id="PAGING_PREVIOUS"><source/><translation>Vorherige Seite</translation></message>
    <message id="PARKLOADING_CLEAR_CACHE_FAILED_MESSAGE"><source/><translation>Nicht alle gespeicherten Parkinformationen konnten gelöscht werden. Starten Sie die App neu und versuchen Sie es noch einmal.</translation></message>
    <message id="PARKLOADING_CLEAR_CACHE_FAILED_TITLE"><source/><translation>Löschen fehlgeschlagen</translation></message>
    <message id="PARKLOADING_DISKSPACE_MESSAGE"><source/><translation>Auf diesem Gerät ist zu wenig Platz für die Parkinformationen. Geben Sie Speicher frei und versuchen Sie es erneut.</translation></message>
    <message id="PARKLOADING_DISKSPACE_TITLE"><source/><translation>Zu wenig Speicherplatz</translation></message>
    <message id="PARKLOADING_DOWNLOAD_ERROR_MESSAGE"><source/><translation>Die Parkinformationen konnten nicht geladen werden. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation></message>
    <message id="PARKLOADING_DOWNLOAD_ERROR_TITLE"><source/><translation>Laden fehlgeschlagen</translation></message>
    <message id="PARK_SELECTION_HEADING"><source/><translation>Wählen Sie Ihren Park</translation></message>
    <message id="PDF_VIEWER_CLOSE_BUTTON"><source/><translation>Schließen</translation></message>
    <message id="PDF_VIEWER_CLOSE_MESSAGE"><source/><translation>Möchten Sie den Shop verlassen?</translation></message>
    <message id="PDF_VIEWER_GENERAL_ERROR"><source/><translation>Das konnte nicht geladen werden. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation></message>
    <message id="PDF_VIEWER_NO_PDF_HANDLER"><source/><translation>Dieses Dokument kann nicht angezeigt werden.</translation></message>
    <message id="PDF_VIEWER_SHOP_TITLE"><source/><translation>Quillmere Shop</translation></message>
    <message id="SETTINGS_OPTION_ABOUT"><source/><translation>Über diese App</translation></message>
    <message id="SETTINGS_OPTION_INFO"><source/><translation>Einführung</translation></message>
    <message id="SETTINGS_OPTION_LANG"><source/><translation>Sprache wechseln</translation></message>
    <message id="SETTINGS_OPTION_MESSAGES"><source/><translation>Mitteilungen</translation></message>
    <message id="SETTINGS_OPTION_PARK"><source/><translation>Park wechseln</translation></message>
    <message id="SETTINGS_OPTION_REFRESH"><source/><translation>Inhalte neu laden</translation></message>
    <message id="SETTINGS_REFRESH_WARNING"><source/><translation>Alle gespeicherten Parkinformationen werden gelöscht und neu geladen. Dafür brauchen Sie eine Verbindung. Möchten Sie fortfahren?</translation></message>
    <message id="VIEW_ACTIVITIES"><source/><translation>Aktivitäten</translation></message>
    <message id="VIEW_FOOD"><source/><translation>Essen &amp; Trinken</translation></message>
    <message id="VIEW_FOOD_TAB"><source/><translation>Essen</translation></message>
    <message id="VIEW_MAP"><source/><translation>Lageplan</translation></message>
    <message id="VIEW_NEWS"><source/><translation>Neuigkeiten</translation></message>
    <message id="VIEW_OPENINGHOURS"><source/><translation>Öffnungszeiten</translation></message>
    <message id="VIEW_OPENINGHOURS_TAB"><source/><translation>Zeiten</translation></message>
    <message id="VIEW_SHOP"><source/><translation>Shop</translation></message>
</context>
</TS>
