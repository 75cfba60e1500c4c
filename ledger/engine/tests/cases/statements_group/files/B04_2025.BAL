--------------------------------------------------------------------------------
[B0400001-BAL] 10 Seaside Group                                        PAGE 0001
--------------------------------------------------------------------------------
ASSETS                                                                          
  Trade Debtors                            2,035                                
  Cash - Bayside                          12,901                                
  Stock on Hand                            1,400                                
                                       ---------                                
Total Assets                                        16,336                      
LIABILITIES                                                                     
  Trade Creditors                          3,300                                
  GST Collected                       (       50)                               
                                       ---------                                
Total Liabilities                                    3,250                      
EQUITY                                                                          
  Capital                                 11,500                                
  Retained Earnings                          999                                
                                       ---------                                
Total Equity                                        12,499                      
                                                 ---------                      
Net Assets less Equity                                           587            
