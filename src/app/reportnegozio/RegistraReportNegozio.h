#pragma once

// Makes the shop reports and coupons known to the preview: the reduced-system report, the bank
// generation report and the bank and automatic coupons, each reading the documents its preview
// entry kept. Called once at start.
void registraReportNegozio();
