<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="ABOUT_CONTENT_TEXT"><source/><translation>Avec l’application Quillmere, votre parc de vacances tient dans votre poche : le plan, les horaires, les activités, les restaurants et les actualités, même hors connexion.&#10;&#10;Version [APP_VERSION]</translation></message>
    <message id="ABOUT_CONTENT_TEXT2"><source/><translation>Les horaires et les prix peuvent changer. La réception se fera un plaisir de vous aider.&#10;&#10;© Quillmere</translation></message>
    <message id="ABOUT_CONTENT_TITLE"><source/><translation>À propos</translation></message>
    <message id="BUTTON_BACK"><source/><translation>Retour</translation></message>
    <message id="BUTTON_HOME"><source/><translation>Accueil</translation></message>
    <message id="BUTTON_SETTINGS"><source/><translation>Réglages</translation></message>
    <message id="CONFIRM_ACCEPT"><source/><translation>Oui</translation></message>
    <message id="CONFIRM_CANCEL"><source/><translation>Non</translation></message>
    <message id="CONFIRM_OK"><source/><translation>OK</translation></message>
    <message id="COUNTRY_BE"><source/><translation>Belgique</translation></message>
    <message id="COUNTRY_DE"><source/><translation>Allemagne</translation></message>
    <message id="COUNTRY_FR"><source/><translation>France</translation></message>
    <message id="COUNTRY_NL"><source/><translation>Pays-Bas</translation></message>
    <message id="DAY_OF_WEEK_0"><source/><translation>Dimanche</translation></message>
    <message id="DAY_OF_WEEK_1"><source/><translation>Lundi</translation></message>
    <message id="DAY_OF_WEEK_2"><source/><translation>Mardi</translation></message>
    <message id="DAY_OF_WEEK_3"><source/><translation>Mercredi</translation></message>
    <message id="DAY_OF_WEEK_4"><source/><translation>Jeudi</translation></message>
    <message id="DAY_OF_WEEK_5"><source/><translation>Vendredi</translation></message>
    <message id="DAY_OF_WEEK_6"><source/><translation>Samedi</translation></message>
    <message id="FIRST_RUN_BUTTON"><source/><translation>C’est parti</translation></message>
    <message id="FIRST_RUN_TEXT"><source/><translation>Repérez-vous sur le plan, consultez les horaires et les activités, et réservez une table pour ce soir.&#10;&#10;Choisissez votre langue et votre parc. Ses informations sont téléchargées une seule fois, de préférence en wifi, puis restent disponibles hors connexion.&#10;&#10;Les réglages vous permettent de changer de langue ou de parc à tout moment.</translation></message>
    <message id="FIRST_RUN_TITLE"><source/><translation>Bienvenue à Quillmere</translation></message>
    <message id="LANGUAGE_SELECTION_HEADING"><source/><translation>Choisissez votre langue</translation></message>
    <message id="LANG_DUTCH"><source/><translation>Nederlands</translation></message>
    <message id="LANG_ENGLISH"><source/><translation>English</translation></message>
    <message id="LANG_FRENCH"><source/><translation>Français</translation></message>
    <message id="LANG_GERMAN"><source/><translation>Deutsch</translation></message>
    <message id="LOADING_ACTION_DOWNLOADING"><source/><translation>Téléchargement des informations…</translation></message>
    <message id="LOADING_ACTION_PROCESSING"><source/><translation>Presque terminé…</translation></message>
    <message id="LOADING_DOWNLOAD_FAILED_MESSAGE"><source/><translation>Impossible de vérifier s’il existe de nouvelles informations. Voulez-vous continuer avec celles de cet appareil ?</translation></message>
    <message id="LOADING_NEW_DOWNLOAD_MESSAGE"><source/><translation>De nouvelles informations sont disponibles pour ce parc. Voulez-vous les télécharger maintenant ?</translation></message>
    <message id="LOADING_NEW_DOWNLOAD_TITLE"><source/><translation>Nouvelles informations</translation></message>
    <message id="LOADING_TEXT"><source/><translation>Chargement…</translation></message>
    <message id="LOCATION_PREFIX1"><source/><translation>près de</translation></message>
    <message id="LOCATION_PREFIX2"><source/><translation>en</translation></message>
    <message id="LOCATION_PREFIX3"><source/><translation>région</translation></message>
    <message id="LOCATION_PREFIX4"><source/><translation>île de</translation></message>
    <message id="MORE_INFO_MENU_LABEL"><source/><translation>Plus</translation></message>
    <message id="MORE_INFO_OPTION_DISCOUNT"><source/><translation>Réductions</translation></message>
    <message id="MORE_INFO_OPTION_PARK"><source/><translation>Le parc</translation></message>
    <message id="PAGING_NEXT"><source/><translation>Page suivante</translation></message>
    <message id="PAGING_PREVIOUS"><source/><translation>Page précédente</translation></message>
    <message id="PARKLOADING_CLEAR_CACHE_FAILED_MESSAGE"><source/><translation>Certaines informations enregistrées n’ont pas pu être supprimées. Relancez l’application et réessayez.</translation></message>
    <message id="PARKLOADING_CLEAR_CACHE_FAILED_TITLE"><source/><translation>Échec de la suppression</translation></message>
    <message id="PARKLOADING_DISKSPACE_MESSAGE"><source/><translation>Il n’y a pas assez d’espace sur cet appareil. Libérez de l’espace et réessayez.</translation></message>
    <message id="PARKLOADING_DISKSPACE_TITLE"><source/><translation>Espace insuffisant</translation></message>
    <message id="PARKLOADING_DOWNLOAD_ERROR_MESSAGE"><source/><translation>Les informations du parc n’ont pas pu être chargées. Vérifiez votre connexion et réessayez.</translation></message>
    <message id="PARKLOADING_DOWNLOAD_ERROR_TITLE"><source/><translation>Échec du téléchargement</translation></message>
    <message id="PARK_SELECTION_HEADING"><source/><translation>Choisissez votre parc</translation></message>
    <message id="PDF_VIEWER_CLOSE_BUTTON"><source/><translation>Fermer</translation></message>
    <message id="PDF_VIEWER_CLOSE_MESSAGE"><source/><translation>Voulez-vous quitter la boutique ?</translation></message>
    <message id="PDF_VIEWER_GENERAL_ERROR"><source/><translation>Le chargement a échoué. Vérifiez votre connexion et réessayez.</translation></message>
    <message id="PDF_VIEWER_NO_PDF_HANDLER"><source/><translation>Ce document ne peut pas être affiché.</translation></message>
    <message id="PDF_VIEWER_SHOP_TITLE"><source/><translation>Boutique Quillmere</translation></message>
    <message id="SETTINGS_OPTION_ABOUT"><source/><translation>À propos</translation></message>
    <message id="SETTINGS_OPTION_INFO"><source/><translation>Introduction</translation></message>
    <message id="SETTINGS_OPTION_LANG"><source/><translation>Changer de langue</translation></message>
    <message id="SETTINGS_OPTION_MESSAGES"><source/><translation>Notifications</translation></message>
    <message id="SETTINGS_OPTION_PARK"><source/><translation>Changer de parc</translation></message>
    <message id="SETTINGS_OPTION_REFRESH"><source/><translation>Actualiser le contenu</translation></message>
    <message id="SETTINGS_REFRESH_WARNING"><source/><translation>Toutes les informations enregistrées seront supprimées puis téléchargées à nouveau. Une connexion est nécessaire. Voulez-vous continuer ?</translation></message>
    <message id="VIEW_ACTIVITIES"><source/><translation>Activités</translation></message>
    <message id="VIEW_FOOD"><source/><translation>Boire et manger</translation></message>
    <message id="VIEW_FOOD_TAB"><source/><translation>Manger</translation></message>
    <message id="VIEW_MAP"><source/><translation>Plan</translation></message>
    <message id="VIEW_NEWS"><source/><translation>Actualités</translation></message>
    <message id="VIEW_OPENINGHOURS"><source/><translation>Horaires d’ouverture</translation></message>
    <message id="VIEW_OPENINGHOURS_TAB"><source/><translation>Horaires</translation></message>
    <message id="VIEW_SHOP"><source/><translation>Boutique</translation></message>
</context>
</TS>
